// The mixer, clip samples and the SDL audio device.
#include "engine/window/AudioMixer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MediaModule.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// Turns playing audio sources into interleaved stereo floats and sends such buffers to an SDL
// device. Mix works out a gain for a source and adds its voices to the buffer, taking mono data
// from Samples, which loads a WAV or makes a tone once and caches it. The sums are not limited
// while mixing; AudioOutput::Queue clamps them just before they go to the device.
constexpr float kTwoPi = 6.28318530718f;
constexpr float kLongestTone = 20;  // seconds; a longer clip loops its tone

// FNV-1a over the bytes with wrapping 32-bit arithmetic, so a name gives the same tone on every
// run.
uint32_t Hash(const std::string& s) {
  uint32_t h = 2166136261u;
  for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return h;
}

// A tone for a clip without samples: short clips are a decaying blip with a little grit (shots,
// hits), long ones a soft steady chord (music, engines). Its pitch comes from the name.
std::vector<float> Tone(const std::string& name, float length, int rate) {
  const uint32_t h = Hash(name);
  // The remainder is 0..639, which puts the pitch between 160 and 799 Hz.
  const float freq = 160.f + static_cast<float>(h % 640u);
  const float seconds = std::clamp(length, 0.02f, kLongestTone);
  const size_t n = static_cast<size_t>(seconds * static_cast<float>(rate));
  std::vector<float> out(n);
  uint32_t noise = h | 1u;
  // Tests the requested length, not the clamped one. The steady chord peaks at 0.4 at most and the
  // blip at 0.85, so one tone stays inside -1..1.
  const bool steady = length > 1.5f;
  for (size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    noise = noise * 1664525u + 1013904223u;
    // The shift leaves 24 bits, and dividing by 2^23 and subtracting 1 spreads them over -1 up to
    // just under 1.
    const float grit = (static_cast<float>(noise >> 8) / 8388608.f - 1.f);
    float v;
    if (steady) {
      v = 0.25f * std::sin(kTwoPi * freq * 0.5f * t) + 0.15f * std::sin(kTwoPi * freq * 0.75f * t);
    } else {
      const float decay = std::exp(-5.f * t / seconds);
      v = decay * (0.6f * std::sin(kTwoPi * freq * t) + 0.25f * grit);
    }
    // 5 ms fades at both ends, so a tone never clicks.
    const float edge = std::min(t, seconds - t) / 0.005f;
    out[i] = v * std::clamp(edge, 0.f, 1.f);
  }
  return out;
}

// Converts a WAV to mono floats at `rate`. On failure it returns false and leaves `out` as it was.
bool LoadWav(const std::filesystem::path& file, int rate, std::vector<float>& out) {
  SDL_AudioSpec spec;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &spec, &buf, &len)) return false;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, rate) < 0) {
    SDL_FreeWAV(buf);
    return false;
  }
  // SDL converts in place and the data can grow on the way, so the buffer needs len * len_mult
  // bytes, not just len.
  std::vector<Uint8> work(static_cast<size_t>(len) * static_cast<size_t>(std::max(1, cvt.len_mult)));
  std::copy(buf, buf + len, work.begin());
  SDL_FreeWAV(buf);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(len);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return false;
  const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : len;
  out.resize(bytes / sizeof(float));
  std::memcpy(out.data(), work.data(), out.size() * sizeof(float));
  return true;
}

}  // namespace

const ClipSamples& AudioMixer::Samples(const AudioClip& clip) {
  const std::string key = clip.path.empty() ? clip.name : clip.path;
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  ClipSamples s;
  if (!clip.path.empty()) {
    const auto wav = Resources::Root() / "sounds" / (clip.path + ".wav");
    std::error_code ec;
    if (std::filesystem::is_regular_file(wav, ec)) s.fromFile = LoadWav(wav, rate_, s.mono);
  }
  if (!s.fromFile) s.mono = Tone(clip.name, clip.length, rate_);
  // A tone made after a failed load is cached as well, so the file is not tried again. The
  // reference stays valid as more clips are added, because map nodes do not move.
  return cache_.emplace(key, std::move(s)).first->second;
}

void AudioMixer::Mix(World& world, float sourceSeconds, std::vector<float>& out, size_t frames) {
  // Comes before the early returns, so a paused world still leaves a buffer of full length.
  // Samples already there are kept, since voices are added to them.
  if (out.size() < frames * 2) out.resize(frames * 2, 0.f);
  auto* media = world.FindModule<MediaModule>();
  if (!media || media->paused || frames == 0 || sourceSeconds <= 0) return;
  const float master = std::clamp(media->masterVolume, 0.f, 1.f);
  Vector3 ears(0);
  bool hasEars = false;
  // An enabled listener wins over the main camera. With neither, distance has no effect on the
  // gain.
  if (auto* l = world.FindObjectOfType<AudioListener>(); l && l->enabled()) {
    ears = l->transform().position();
    hasEars = true;
  } else if (Camera* c = Camera::main()) {
    ears = c->transform().position();
    hasEars = true;
  }
  const float rate = static_cast<float>(rate_);
  for (AudioSource* src : world.FindObjectsOfType<AudioSource>()) {
    if (!src->enabled() || src->mute || src->isPaused()) continue;
    float gain = std::clamp(src->volume, 0.f, 1.f) * master;
    if (hasEars && src->spatialBlend > 0) {
      const float d = glm::length(src->transform().position() - ears);
      // At 20 units the falloff is 1 / (1 + 1) = 0.5; a spatialBlend of 0.5 then gives a factor of
      // 0.75.
      const float fall = 1.f / (1.f + 0.05f * d);
      gain *= math::Lerp(1.f, fall, src->spatialBlend);
    }
    // Clip seconds covered by this call: 0.02 s at pitch 2 covers 0.04 s. A negative pitch counts
    // as 0 and the source is skipped.
    const float span = sourceSeconds * std::max(0.f, src->pitch);
    if (gain <= 0 || span <= 0) continue;
    auto voice = [&](const AudioClip& clip, double end, bool loop) {
      const ClipSamples& s = Samples(clip);
      if (s.mono.empty()) return;
      const double len = static_cast<double>(s.mono.size()) / rate;
      for (size_t i = 0; i < frames; ++i) {
        // `end` is the position reached at the end of the buffer, so reading starts one span
        // earlier and samples mid-frame. With end 1, span 0.1 and 100 frames, the first frame
        // reads 0.9005 and the last 0.9995.
        double t = end - span + span * (static_cast<double>(i) + 0.5) / static_cast<double>(frames);
        if (t < 0) continue;
        if (t >= len) {
          // A generated tone stops at 20 s, so a longer clip repeats it up to its own length even
          // without looping: in a 30 s clip, t = 25 reads second 5.
          if (!loop && t >= clip.length) continue;
          t = std::fmod(t, len);
        }
        const float v = s.mono[std::min(s.mono.size() - 1, static_cast<size_t>(t * rate))] * gain;
        out[i * 2] += v;
        out[i * 2 + 1] += v;
      }
    };
    if (const auto& clip = src->playingClip()) voice(*clip, src->time(), src->loop);
    for (const auto& shot : src->oneShots()) voice(*shot.clip, shot.time, false);
  }
}

std::unique_ptr<AudioOutput> AudioOutput::Open(int sampleRate, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no audio: ") + SDL_GetError();
    return nullptr;
  }
  // The constructor is private, which rules out make_unique here.
  std::unique_ptr<AudioOutput> out(new AudioOutput());
  SDL_AudioSpec want{}, have{};
  want.freq = sampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  // Allowing no changes makes SDL convert to the requested format itself, so callers can keep
  // queueing stereo floats.
  out->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (out->device_ == 0) {
    error = std::string("no audio device: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  out->rate_ = have.freq;
  // SDL opens devices paused; without this call queued sound would never play.
  SDL_PauseAudioDevice(out->device_, 0);
  return out;
}

AudioOutput::~AudioOutput() {
  if (device_) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

float AudioOutput::queuedSeconds() const {
  // A stereo float frame is 8 bytes, so at 44100 Hz 35280 waiting bytes are 0.1 s.
  return static_cast<float>(SDL_GetQueuedAudioSize(device_)) / (sizeof(float) * 2.f * static_cast<float>(rate_));
}

void AudioOutput::Queue(const std::vector<float>& frames, float maxQueuedSeconds) {
  if (frames.empty() || queuedSeconds() > maxQueuedSeconds) return;
  std::vector<float> clipped(frames.size());
  // Summed voices can leave the range: two at 0.6 make 1.2, which is cut to 1.
  std::transform(frames.begin(), frames.end(), clipped.begin(), [](float v) { return std::clamp(v, -1.f, 1.f); });
  SDL_QueueAudio(device_, clipped.data(), static_cast<Uint32>(clipped.size() * sizeof(float)));
}

std::string AudioOutput::driver() const {
  const char* d = SDL_GetCurrentAudioDriver();
  return d ? d : "";
}

}  // namespace engine
