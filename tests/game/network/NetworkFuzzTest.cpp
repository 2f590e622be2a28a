// A seeded mutation loop over the reader and the dispatch of both ends: the traffic of a real
// battle, recorded, is bent (bits flipped, bytes set to edge values, floats made NaN or huge, cut
// short, lengthened, spliced) and fed to the host as if from the client and to the client as if
// from the host. Neither may crash, hang or trip a sanitizer, and both go on playing afterwards.
// VARNDEL_FUZZ_ROUNDS sets the number of mutants a side (default 3000).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>

#include "engine/EngineTypes.h"
#include "engine/input/InputScript.h"
#include "game/GameTypes.h"
#include "game/network/NetworkMessages.h"
#include "support/NetworkBattlePair.h"
#include "support/TypesRegistration.h"

namespace {

using Bytes = std::vector<uint8_t>;

testing_support::TypesRegistration reg{engine::RegisterEngineTypes, game::RegisterGameTypes};

int Rounds() {
  const char* env = std::getenv("VARNDEL_FUZZ_ROUNDS");
  const int n = env ? std::atoi(env) : 0;
  return n > 0 ? n : 3000;
}

class Mutator {
 public:
  explicit Mutator(uint32_t seed) : rng_(seed) {}

  Bytes Mutate(const std::vector<Bytes>& corpus) {
    Bytes b = corpus[Below(corpus.size())];
    const int edits = 1 + static_cast<int>(Below(3));
    for (int i = 0; i < edits; ++i) Edit(b, corpus);
    // Mostly keep the size slot true, so the mutant gets past the header into the dispatch.
    if (b.size() >= 2 && Below(10) < 8) {
      const size_t n = b.size() - 2;
      b[0] = static_cast<uint8_t>(n & 0xff);
      b[1] = static_cast<uint8_t>((n >> 8) & 0xff);
    }
    return b;
  }

 private:
  size_t Below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

  void Edit(Bytes& b, const std::vector<Bytes>& corpus) {
    static const uint8_t kEdges[] = {0x00, 0x01, 0x02, 0x05, 0x7f, 0x80, 0xfe, 0xff};
    static const float kFloats[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                    -std::numeric_limits<float>::infinity(), 3e38f, -3e38f, 1e-40f, 0.f, -0.f,
                                    1e9f};
    switch (Below(8)) {
      case 0:  // flip a bit
        if (!b.empty()) b[Below(b.size())] ^= static_cast<uint8_t>(1u << Below(8));
        break;
      case 1:  // an edge byte
        if (!b.empty()) b[Below(b.size())] = kEdges[Below(std::size(kEdges))];
        break;
      case 2:  // a bad float somewhere past the envelope
        if (b.size() >= 8) {
          const float f = kFloats[Below(std::size(kFloats))];
          std::memcpy(&b[4 + Below(b.size() - 7)], &f, 4);
        }
        break;
      case 3:  // cut short
        b.resize(Below(b.size() + 1));
        break;
      case 4:  // lengthen
        for (size_t n = 1 + Below(8); n > 0; --n) b.push_back(static_cast<uint8_t>(Below(256)));
        break;
      case 5:  // insert in the middle
        if (!b.empty()) b.insert(b.begin() + static_cast<long>(Below(b.size())), static_cast<uint8_t>(Below(256)));
        break;
      case 6: {  // splice another message's tail on
        const Bytes& other = corpus[Below(corpus.size())];
        const size_t cut = Below(b.size() + 1), from = Below(other.size() + 1);
        b.resize(cut);
        b.insert(b.end(), other.begin() + static_cast<long>(from), other.end());
        break;
      }
      default:  // a packed number made long
        if (b.size() > 5) {
          const size_t at = 4 + Below(b.size() - 4);
          b.insert(b.begin() + static_cast<long>(at), {0xff, 0xff, 0xff, 0xff});
        }
        break;
    }
  }

  std::mt19937 rng_;
};

using NetworkFuzzTest = testing_support::NetworkBattlePair;

TEST_F(NetworkFuzzTest, MutatedTrafficNeverCrashesOrStopsEitherSide) {
  std::vector<Bytes> toHost, toClient;
  // Record a stretch of a real battle in both directions.
  Connect();
  hostLink->record = &toClient;
  clientLink->record = &toHost;
  ASSERT_TRUE(StepUntil([&] { return Players(*host) == 2 && Players(*client) == 2; }, 5));
  engine::InputScript taps;
  for (int f : {10, 20, 200, 400}) taps.Click(f, {960.f + static_cast<float>(f % 7) * 30, 540});
  Play(*host, taps);
  Play(*client, taps);
  Step(900);
  hostLink->record = clientLink->record = nullptr;
  // Every other command the client may send, from its own player and units.
  namespace msg = game::msg;
  auto add = [&](auto write) {
    engine::BinaryWriter w;
    write(w);
    engine::FinishMessage(w);
    toHost.push_back(w.Take());
  };
  const engine::NetId me = Army(*client, false)->netId();
  add([&](auto& w) { msg::CmdSpawnExplosion.Write(w, me, engine::Vector3(30, 3, 0)); });
  add([&](auto& w) { msg::CmdEnemyUnitKilled.Write(w, me, std::string("Player 1 unit"), std::string("Archer")); });
  for (auto* s : client->FindObjectsOfType<game::CharacterMultiplayer>())
    if (s->hasAuthority()) {
      add([&](auto& w) { msg::CmdGoToClickedPosition.Write(w, s->netId(), engine::Vector3(20, 3, 5)); });
      add([&](auto& w) { msg::CmdShoot.Write(w, s->netId(), engine::math::Identity()); });
    }
  ASSERT_GT(toHost.size(), 7u);
  ASSERT_GT(toClient.size(), 50u);
  net(*host).maxStrikes = 1 << 30;  // keep the mutants coming rather than close the connection

  Mutator mutate(20251230);
  const int rounds = Rounds();
  for (int i = 0; i < rounds; ++i) {
    // A hello that is not the protocol's closes the link by design, which would end the run.
    if (Bytes m = mutate.Mutate(toHost); m.size() < 4 || m[2] != static_cast<uint8_t>(engine::MessageKind::Hello)) {
      engine::World::CurrentScope scope(*host);
      net(*host).Receive(1, m);
    }
    {
      engine::World::CurrentScope scope(*client);
      net(*client).Receive(1, mutate.Mutate(toClient));
    }
    if (i % 25 == 0) Step();
  }
  // Both still play: the session goes on, or the battle came to its result.
  EXPECT_TRUE(net(*host).serverActive() || state(*host).outcome.ended);
  const double before = host->clock().unscaledTime;
  Step(60);
  EXPECT_GT(host->clock().unscaledTime, before);
  if (std::getenv("VARNDEL_FUZZ_SUMMARY"))
    for (const auto& l : log.lines()) std::printf("%s\n", l.c_str());
}

}  // namespace
