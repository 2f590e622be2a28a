/*
 * Turns the local player's presses into deploys, bombs and selections, and carries out on the host
 * what the other player asks for. Start looks up the scene objects by name and builds the troop
 * buttons; Update then charges the bomb and runs HandleInput, which acts directly on the host and
 * sends commands from a client. The handlers in RegisterMessages check a command and take its cost
 * before the Cmd body runs DeployUnit or Explode. Tags decide the sides, so a spawned unit joins
 * an army once RpcAddTags has run. Gold, charge and HandleInput wait until both players' objects
 * are present.
 */
#include "game/network/CharacterManagerMultiplayer.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/JsonCodec.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkModule.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Outline.h"
#include "game/battle/CharacterManager.h"
#include "game/network/CharacterMultiplayer.h"
#include "game/network/GameManagerMultiplayer.h"
#include "game/network/MobileMultiplayer.h"
#include "game/network/NetworkMessages.h"
#include "game/network/NetworkRules.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

const engine::Color kUnaffordable{0.7f, 0.7f, 0.7f, 1};

// The shortest text that reads back as the same number: 20 shows as "20", 7.5 as "7.5".
std::string NumberText(float v) {
  char buf[32];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, p) : std::string("0");
}

// Hides the object as it is looked up, so warnings and markers start out of sight. A name the
// scene lacks gives null, which callers must allow for.
GameObject* FindHidden(engine::World& w, const char* name) {
  GameObject* o = w.Find(name);
  if (o) o->SetActive(false);
  return o;
}

void Show(const engine::Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.Get(); g && g->activeSelf() != on) g->SetActive(on);
}

template <class T>
T* InChildren(GameObject* o) {
  return o ? o->GetComponentInChildren<T>(true) : nullptr;
}

bool PointerOverUi() { return engine::EventSystem::current().IsPointerOverGameObject(); }

}  // namespace

// Exactly two, so play stands still with one player object and also with three.
bool CharacterManagerMultiplayer::BothPlayersPresent() const {
  return world().FindObjectsOfType<GameManagerMultiplayer>().size() == 2;
}

void CharacterManagerMultiplayer::SetCursor(const std::string& texture) { CharacterManager::currentCursor = texture; }

void CharacterManagerMultiplayer::Start() {
  engine::World& w = world();
  killsList = w.Find("Kills list");
  if (!isLocalPlayer()) {
    // The host keeps the other player's gold and bomb charge itself, to check its commands.
    if (isServer()) InvokeRepeating("AddGold", 1, addGoldTime);
    // The lookups below serve the one local player. A remote copy that ran them would hook the
    // same buttons a second time, and one press would reach both armies.
    return;
  }
  characterSelectionButton = w.Find("Character selection button");
  state().target = FindHidden(w, "target");
  SetCursor(cursorTexture);
  characterButtons = w.Find("Character buttons");
  CreateTroopButtons();
  goldWarning = FindHidden(w, "gold warning");
  // The first payment comes after 1 second, then one every addGoldTime. With the defaults, 50 gold
  // grows by 5 a second and reaches the cap of 100 at the tenth payment.
  InvokeRepeating("AddGold", 1, addGoldTime);
  bombLoadingBar = w.Find("Loading bar");
  bombButton = w.Find("Bomb button");
  if (GameObject* range = FindHidden(w, "Bomb range")) bombRangeIndicator = range->GetComponent<engine::Light>();
  placingBomb = false;
  if (GameObject* bar = w.Find("Gold bar")) goldBar = bar->GetComponent<engine::Image>();
  if (GameObject* text = w.Find("Gold text")) goldText = text->GetComponent<engine::Text>();
  deployWarning1 = FindHidden(w, "Unit deploy warning 1");
  deployWarning2 = FindHidden(w, "Unit deploy warning 2");
  if (auto* b = InChildren<engine::Button>(bombButton.Get()))
    b->onClick.AddListener(this, &CharacterManagerMultiplayer::OnBombButton);
  if (auto* b = InChildren<engine::Button>(characterSelectionButton.Get()))
    b->onClick.AddListener(this, &CharacterManagerMultiplayer::OnSelectionButton);
}

void CharacterManagerMultiplayer::CreateTroopButtons() {
  auto t = button.Get();
  GameObject* parent = characterButtons.Get();
  if (!t || !parent) return;
  // One button per entry of troops, in the same order; the index links a button, its troop and the
  // number sent in CmdSpawnUnit.
  for (size_t i = 0; i < troops.size(); ++i) {
    GameObject* b = engine::Instantiate(*t, &parent->transform());
    if (!b) continue;
    if (auto* outline = InChildren<engine::Outline>(b)) {
      outline->effectColor = buttonHighlight;
      outline->SetEnabled(i == 0 && highlightSelectedButton);
    }
    if (auto* image = b->GetComponent<engine::Image>()) image->sprite = troops[i].buttonImage;
    // The click handler below reads the troop index back from this name, so renaming a button
    // object changes what it selects.
    b->name = std::to_string(i);
    if (auto* click = b->GetComponent<engine::Button>()) {
      // Both captures are engine references, not raw pointers, so a click after either object is
      // gone selects nothing.
      click->onClick.AddListener(click, [army = engine::Ref<CharacterManagerMultiplayer>(this),
                                         self = engine::Ref<GameObject>(b)] {
        int index = 0;
        // The conditional yields a temporary copy, and binding it to a const reference keeps it
        // alive to the end of the handler. An empty name fails to parse.
        const std::string& n = self ? self->name : std::string();
        if (army && std::from_chars(n.data(), n.data() + n.size(), index).ec == std::errc()) army->selectUnit(index);
      });
    }
    // The figures come from the template's stored fields, before any unit exists; a field the
    // template leaves out falls back to the default of CharacterMultiplayer. Only components on
    // the template's root are looked at, and a troop without a unit shows 0 for both.
    float damage = 0, lives = 0;
    if (auto unit = troops[i].deployableTroops.Get())
      for (const auto& c : unit->root.components)
        if (c.type && c.type->name == "CharacterMultiplayer") {
          damage = c.fields->value("damage", CharacterMultiplayer().damage);
          lives = c.fields->value("lives", CharacterMultiplayer().lives);
        }
    if (auto* text = InChildren<engine::Text>(b))
      text->text = "Price: " + std::to_string(troops[i].troopCosts) + "\n Damage: " + NumberText(damage) +
                   "\n Lives: " + NumberText(lives);
    troops[i].button = b->GetComponent<engine::Button>();
  }
}

void CharacterManagerMultiplayer::selectUnit(int index) {
  if (index < 0 || index >= static_cast<int>(troops.size())) return;
  if (highlightSelectedButton) {
    // Sets every outline, not just the new one, which is what turns the earlier highlight off.
    for (size_t i = 0; i < troops.size(); ++i)
      if (auto* b = troops[i].button.Get())
        if (auto* outline = InChildren<engine::Outline>(&b->gameObject())) outline->SetEnabled(static_cast<int>(i) == index);
  }
  selectedTroop = index;
}

void CharacterManagerMultiplayer::AddGold() {
  // Two copies need the gold: the owner's, which shows and spends it, and the host's, which
  // commands are checked against.
  if (!(isLocalPlayer() || isServer()) || !BothPlayersPresent()) return;
  // The payment is cut at the cap: 98 plus 5 gives 100. Gold that starts above maxGold is left
  // alone rather than cut down.
  if (gold < maxGold) gold = std::min(gold + static_cast<float>(addGold), maxGold);
}

// At the default speed of 0.05 a second a full charge takes 20 seconds. The button comes on one
// call after bombLoad reaches 1, and that call also drops any overshoot.
void CharacterManagerMultiplayer::ChargeBomb(float dt) {
  engine::Image* bar = bombLoadingBar ? bombLoadingBar->GetComponent<engine::Image>() : nullptr;
  auto* bombClick = InChildren<engine::Button>(bombButton.Get());
  if (bombLoad < 1) {
    bombLoad += dt * bombLoadingSpeed;
    if (bar) bar->color = engine::Color::Red();
    if (bombClick) bombClick->interactable = false;
  } else {
    bombLoad = 1;
    if (bar) bar->color = engine::Color::Cyan();
    if (bombClick) bombClick->interactable = true;
  }
  if (bar) bar->SetFillAmount(std::min(bombLoad, 1.f));
}

void CharacterManagerMultiplayer::Update() {
  if (!BothPlayersPresent()) return;
  const float dt = world().clock().deltaTime;
  if (!isLocalPlayer()) {
    // The host charges the remote player's bomb at the same rate as ChargeBomb, but leaves alone
    // the bar and button, which show its own player's charge. The CmdSpawnExplosion handler tests
    // this value.
    if (isServer() && bombLoad < 1) bombLoad = std::min(1.f, bombLoad + dt * bombLoadingSpeed);
    return;
  }
  ChargeBomb(dt);
  HandleInput();
}

void CharacterManagerMultiplayer::HandleInput() {
  engine::World& w = world();
  const bool mobile = w.Find("Mobile multiplayer") != nullptr;
  const NetworkBattleState& s = state();
  // A selectedTroop out of range gets the highest price an int can hold, so no real amount of gold
  // pays for it and troops is not indexed.
  const int price = selectedTroop >= 0 && selectedTroop < static_cast<int>(troops.size())
                        ? troops[selectedTroop].troopCosts
                        : std::numeric_limits<int>::max();
  engine::Camera* cam = engine::Camera::main();
  engine::RaycastHit hit;
  const bool hitSomething =
      cam && engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition()), hit);
  const bool overUi = PointerOverUi();
  const float ownX = transform().position().x;
  if (hitSomething && engine::Input::GetMouseButtonDown(0)) {
    if (gold < price && !overUi) StartRoutine(ShowGoldWarning());
    GameObject* hitObject = hit.gameObject();
    bool deployed = false;
    if (hitObject) {
      // A ground tap deploys only when nothing else claims it: selection mode, bomb placing and
      // the UI each rule it out. On mobile, deployMode must be on as well.
      const bool groundTap = hitObject->CompareTag("Battle ground") && !s.selectionMode && !placingBomb && !overUi;
      const bool canPay = gold >= price && (!mobile || s.deployMode);
      const bool allowed = !ownHalfOnly || OnOwnHalf(ownX, hit.point.x);
      if (groundTap && canPay && allowed) {
        if (isServer()) DeployUnit(hit.point, selectedTroop, engine::kNoConnection, true);
        else CallCmdSpawnUnit(hit.point, selectedTroop);
        // On a client this lowers the player's own copy of the gold, while the host lowers its
        // copy in the CmdSpawnUnit handler. The host's own gold is paid only here, because
        // DeployUnit takes none.
        gold -= static_cast<float>(price);
        deployed = true;
      } else if (groundTap && canPay && ownHalfOnly) {
        // Reached only when OnOwnHalf turned the point down. A player at x -30 who taps x 5 gets
        // warning 2; one at x 30 who taps x -5 gets warning 1.
        if (ownX < 0 && hit.point.x > -2) StartRoutine(ShowDeployWarning(2));
        else if (ownX > 0 && hit.point.x < 2) StartRoutine(ShowDeployWarning(1));
      }
    }
    if (!deployed) {
      if (placingBomb && !overUi) {
        // The host's bomb strikes Player 2 units, and the client's command ends in Explode with
        // Player 1 units, so neither harms the side that dropped it.
        if (isServer()) Explode(hit.point, "Player 2 unit");
        else CallCmdSpawnExplosion(hit.point);
        bombLoad = 0;
        placingBomb = false;
        if (bombRangeIndicator) bombRangeIndicator->gameObject().SetActive(false);
      } else if (hitObject && hitObject->CompareTag("Battle ground") && placingBomb && overUi) {
        // A press on the UI with the ground behind it calls the bomb off. bombLoad keeps its
        // charge, so the bomb can be placed again without a wait.
        placingBomb = false;
        if (bombRangeIndicator) bombRangeIndicator->gameObject().SetActive(false);
      }
    }
  }
  // Comes after the press is handled, so a light hidden by a drop is not shown again in the same
  // call. Over the UI it stays where it last was.
  if (hitSomething && hit.gameObject() && placingBomb && !overUi && bombRangeIndicator) {
    bombRangeIndicator->transform().SetPosition({hit.point.x, 75, hit.point.z});
    bombRangeIndicator->spotAngle = BombRange;
    bombRangeIndicator->gameObject().SetActive(true);
  }
  const engine::Vector3 pointer = engine::Input::mousePosition();
  // In the mobile move mode a press is a move order, which CharacterMultiplayer reads itself, so
  // it must not start a box.
  if (engine::Input::GetMouseButtonDown(0) && s.selectionMode && !placingBomb && (!mobile || !s.selectionModeMove)) {
    selectionStart = {pointer.x, pointer.y};
    drawSelectionBox = isDragging = true;
  }
  // Runs in the same call as the press, so a new box starts with zero size instead of reaching to
  // the end of the last one.
  if (isDragging) selectionEnd = {pointer.x, pointer.y};
  if (engine::Input::GetMouseButtonUp(0)) drawSelectionBox = isDragging = false;

  // Rebuilt from the tags on every call, so newly tagged units come in and destroyed ones drop
  // out. OnGUI and selectCharacters work from this list.
  ownUnits.clear();
  for (GameObject* u : w.FindGameObjectsWithTag(host ? "Player 1 unit" : "Player 2 unit")) ownUnits.emplace_back(u);
  if (engine::Input::GetKey("x"))
    for (auto& u : ownUnits)
      if (auto* c = u ? u->GetComponent<CharacterMultiplayer>() : nullptr) c->selected = false;
  if (engine::Input::GetKeyDown("space")) selectCharacters();

  if (goldBar) goldBar->SetFillAmount(maxGold > 0 ? gold / maxGold : 0);
  if (goldText) goldText->text = NumberText(gold);
  for (auto& t : troops)
    if (auto* b = t.button.Get())
      if (auto* image = b->GetComponent<engine::Image>())
        image->color = gold >= static_cast<float>(t.troopCosts) ? engine::Color::White() : kUnaffordable;
}

// Marks the units inside the box as selected and never clears a mark, so units the box has passed
// over stay selected and a second box adds to the first.
void CharacterManagerMultiplayer::OnGUI() {
  if (!drawSelectionBox) return;
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  const float h = static_cast<float>(engine::Screen::height());
  const float left = std::min(selectionStart.x, selectionEnd.x);
  // Screen points count y from the bottom and the box counts from the top, so corners and units
  // are both flipped. On a screen 600 high, a drag from y 100 to 400 gives top 200 and height 300;
  // a unit at screen y 250 becomes 350 and lies inside.
  const float top = h - std::max(selectionStart.y, selectionEnd.y);
  const float width = std::abs(selectionStart.x - selectionEnd.x);
  const float height = std::abs(selectionStart.y - selectionEnd.y);
  for (auto& u : ownUnits) {
    GameObject* unit = u.Get();
    auto* c = unit ? unit->GetComponent<CharacterMultiplayer>() : nullptr;
    if (!c) continue;
    const Vector3 s = cam->WorldToScreenPoint(unit->transform().position());
    const float y = h - s.y;
    if (s.x >= left && s.x <= left + width && y >= top && y <= top + height) c->selected = true;
  }
}

void CharacterManagerMultiplayer::selectCharacters() {
  NetworkBattleState& s = state();
  s.selectionMode = !s.selectionMode;
  engine::World& w = world();
  const bool mobile = w.Find("Mobile multiplayer") != nullptr;
  engine::Image* image = InChildren<engine::Image>(characterSelectionButton.Get());
  if (s.selectionMode) {
    if (image) image->color = engine::Color::Red();
    SetCursor(cursorTexture1);
    if (mobile) {
      // Called only while deploy mode is on, because a toggle called blindly could switch it on.
      if (s.deployMode)
        if (auto* panel = w.FindObjectOfType<MobileMultiplayer>()) panel->toggleDeployMode();
      s.camEnabled = false;
    }
  } else {
    if (image) image->color = engine::Color::White();
    SetCursor(cursorTexture);
    // Leaving the mode drops the selection, so a later click orders no units picked earlier, and
    // hides the marker that CharacterMultiplayer put at the last move point.
    for (auto& u : ownUnits)
      if (auto* c = u ? u->GetComponent<CharacterMultiplayer>() : nullptr) c->selected = false;
    if (GameObject* marker = s.target.Get()) marker->SetActive(false);
    if (mobile) s.camEnabled = true;
  }
}

void CharacterManagerMultiplayer::placeBomb() {
  // Only starts the placing; the bomb drops at a later press in HandleInput. ChargeBomb controls
  // when the button can be pressed.
  if (isLocalPlayer()) placingBomb = true;
}

void CharacterManagerMultiplayer::enemyUnitKilled(const std::string& tag, const std::string& unitType) {
  if (host) CallRpcEnemyUnitKilled(tag, unitType);
  else CallCmdEnemyUnitKilled(tag, unitType);
}

// ---- deploys and bombs ---------------------------------------------------------------------

void CharacterManagerMultiplayer::DeployUnit(const Vector3& position, int index, engine::ConnectionId owner,
                                             bool player1) {
  if (index < 0 || index >= static_cast<int>(troops.size())) return;
  auto t = troops[index].deployableTroops.Get();
  engine::NetworkModule* n = net();
  if (!t || !n) return;
  GameObject* unit = engine::Instantiate(*t, position, engine::math::Euler(t->root.rotation));
  if (!unit) return;
  // A unit that can't be spawned on the network is removed again, or the host would keep one that
  // the other machine never gets.
  if (!n->Spawn(*unit, owner)) {
    world().Destroy(unit);
    return;
  }
  // RpcAddTags finds the unit by this id, so the tags can go out only after the spawn. Until they
  // arrive the unit has no side and HostDecisions picks no target for it.
  const engine::NetId id = unit->GetComponent<engine::NetworkIdentity>()->netId();
  if (player1) CallRpcAddTags(id, "Player 1 unit", "Player 2 unit", "Player 2 castle", engine::Color::Red());
  else CallRpcAddTags(id, "Player 2 unit", "Player 1 unit", "Player 1 castle", engine::Color::Blue());
  if (auto fx = newUnitEffect.Get())
    if (GameObject* made = engine::Instantiate(*fx, position, engine::math::Identity())) n->Spawn(*made);
}

void CharacterManagerMultiplayer::Explode(const Vector3& position, const std::string& victims) {
  if (auto fx = bombExplosion.Get())
    if (GameObject* made = engine::Instantiate(*fx, position, engine::math::Identity()))
      if (engine::NetworkModule* n = net()) n->Spawn(*made);
  // Half of BombRange is the radius: at the default 20, a unit 10 away is hit and one 10.1 away is
  // not. The unit is not removed here; its own HostDecisions finds lives below 1 and calls Die,
  // which reports the kill.
  for (GameObject* unit : world().FindGameObjectsWithTag(victims))
    if (engine::math::Distance(unit->transform().position(), position) <= BombRange * 0.5f)
      if (auto* c = unit->GetComponentInChildren<CharacterMultiplayer>(true)) c->lives = 0;
}

void CharacterManagerMultiplayer::CmdSpawnUnit(const Vector3& position, int index) {
  // Commands come from the other player, so the unit is made for player 2 and owned by the
  // sender's connection. The handler has already settled gold and position.
  DeployUnit(position, index, connectionToClient(), false);
}

void CharacterManagerMultiplayer::CmdSpawnExplosion(const Vector3& position) { Explode(position, "Player 1 unit"); }

void CharacterManagerMultiplayer::RpcAddTags(engine::NetId unit, const std::string& tag, const std::string& attackTag,
                                             const std::string& attackCastleTag, const engine::Color& color) {
  // A unit this machine can't find is passed over. The tag goes on the root object even if the
  // soldier component sits on a child.
  engine::NetworkModule* n = net();
  GameObject* o = n ? n->FindLocalObject(unit) : nullptr;
  auto* c = o ? o->GetComponentInChildren<CharacterMultiplayer>(true) : nullptr;
  if (!c) return;
  o->tag = tag;
  c->attackTag = attackTag;
  c->attackCastleTag = attackCastleTag;
  if (auto* fill = c->healthBarFill.Get()) fill->color = color;
}

void CharacterManagerMultiplayer::RpcEnemyUnitKilled(const std::string& tag, const std::string& unitType) {
  // The tag is the dead unit's, so a lost Player 1 unit counts for player 2 and the other way
  // round. The label appears only on the side that lost nothing; any other tag changes nothing.
  if (tag == "Player 1 unit") {
    if (!host) ShowKillLabel(unitType);
    ++player2kills;
  } else if (tag == "Player 2 unit") {
    if (host) ShowKillLabel(unitType);
    ++player1kills;
  }
}

void CharacterManagerMultiplayer::ShowKillLabel(const std::string& unitType) {
  auto t = killLabel.Get();
  GameObject* list = killsList.Get();
  if (!t || !list) return;
  GameObject* label = engine::Instantiate(*t, &list->transform());
  std::string upper = unitType;
  // The lambda takes unsigned char because toupper is undefined for most negative values, which a
  // plain char can hold for non-ASCII text. A unitType of "archer" gives "ENEMY ARCHER KILLED".
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char ch) { return std::toupper(ch); });
  if (auto* text = InChildren<engine::Text>(label)) text->text = "ENEMY " + upper + " KILLED";
}

engine::Routine CharacterManagerMultiplayer::ShowGoldWarning() {
  GameObject* warning = goldWarning.Get();
  // A warning already on screen ends the routine, so quick taps don't start several timers for the
  // same object.
  if (!warning || warning->activeSelf()) co_return;
  warning->SetActive(true);
  co_await engine::Wait(2);
  // Goes back to the reference instead of the raw pointer, since the object may have been
  // destroyed during the wait.
  Show(goldWarning, false);
}

engine::Routine CharacterManagerMultiplayer::ShowDeployWarning(int n) {
  // Any number but 1 or 2 gives an empty reference and ends the routine.
  engine::Ref<GameObject> warning = n == 1 ? deployWarning1 : n == 2 ? deployWarning2 : engine::Ref<GameObject>();
  if (!warning) co_return;
  Show(warning, true);
  co_await engine::Wait(1);
  Show(warning, false);
}

// ---- sending -------------------------------------------------------------------------------

void CharacterManagerMultiplayer::CallCmdSpawnUnit(const Vector3& position, int index) {
  // The index goes out as int32_t, the type the handler declares; sender and handler must agree on
  // the order and types of the arguments.
  CallCommand(*this, msg::CmdSpawnUnit, [&] { CmdSpawnUnit(position, index); }, position, static_cast<int32_t>(index));
}
void CharacterManagerMultiplayer::CallCmdSpawnExplosion(const Vector3& position) {
  CallCommand(*this, msg::CmdSpawnExplosion, [&] { CmdSpawnExplosion(position); }, position);
}
void CharacterManagerMultiplayer::CallCmdEnemyUnitKilled(const std::string& tag, const std::string& unitType) {
  // On the host the kill goes out from the host's own player army, whatever copy reported it.
  CallCommand(*this, msg::CmdEnemyUnitKilled, [&] {
    // The return leaves the lambda at the first army with host set, so one death sends one
    // message. Without such an army nothing is sent.
    for (auto* army : world().FindObjectsOfType<CharacterManagerMultiplayer>())
      if (army->host) {
        army->CallRpcEnemyUnitKilled(tag, unitType);
        return;
      }
  }, tag, unitType);
}
void CharacterManagerMultiplayer::CallRpcAddTags(engine::NetId unit, const std::string& tag, const std::string& attackTag,
                                                 const std::string& attackCastleTag, const engine::Color& color) {
  CallRpc(*this, msg::RpcAddTags, ObjectRef{unit}, tag, attackTag, attackCastleTag, color);
}
void CharacterManagerMultiplayer::CallRpcEnemyUnitKilled(const std::string& tag, const std::string& unitType) {
  CallRpc(*this, msg::RpcEnemyUnitKilled, tag, unitType);
}

// ---- registration --------------------------------------------------------------------------

void CharacterManagerMultiplayer::RegisterMessages() {
  using C = CharacterManagerMultiplayer;
  // Each handler captures this by value, since the handlers outlive the function. It returns void,
  // so a handler can log and leave in one statement.
  auto refuse = [](const char* name, const std::string& why) {
    engine::Debug::LogWarning(std::string("Refused ") + name + ": " + why + ".");
  };
  RegisterMessage<C>(msg::CmdSpawnUnit, [refuse](C& c, const Vector3& p, int32_t index) {
    // Comes first because the price lookup below indexes troops. The checks use the host's copy of
    // the army, so the gold a client believes it has doesn't count.
    if (index < 0 || index >= static_cast<int32_t>(c.troops.size()))
      return refuse("CmdSpawnUnit", "troop index " + std::to_string(index) + " is out of range");
    if (!OnBattleField(c.world(), p)) return refuse("CmdSpawnUnit", "the point is off the battle field");
    if (c.ownHalfOnly && !OnOwnHalf(c.transform().position().x, p.x))
      return refuse("CmdSpawnUnit", "the point is not on the sender's half");
    const float price = static_cast<float>(c.troops[index].troopCosts);
    if (c.gold < price) return refuse("CmdSpawnUnit", "not enough gold");
    // Paid before the unit is made, so commands in quick succession each see the lowered gold:
    // with 50 gold and a price of 20, two pass and the third is refused at 10.
    c.gold -= price;
    c.CmdSpawnUnit(p, index);
  });
  RegisterMessage<C>(msg::CmdSpawnExplosion, [refuse](C& c, const Vector3& p) {
    if (!OnBattleField(c.world(), p)) return refuse("CmdSpawnExplosion", "the point is off the battle field");
    if (c.bombLoad < 1) return refuse("CmdSpawnExplosion", "the bomb is not charged");
    // Emptied before the blast, so a second command is refused until Update has charged this copy
    // again.
    c.bombLoad = 0;
    c.CmdSpawnExplosion(p);
  });
  // The host decides every death itself, so a client has no kill to report.
  RegisterMessage<C>(msg::CmdEnemyUnitKilled, [refuse](C&, const std::string&, const std::string&) {
    refuse("CmdEnemyUnitKilled", "only the host reports kills");
  });
  RegisterMessage<C>(msg::RpcAddTags, [](C& c, ObjectRef unit, const std::string& tag, const std::string& attack,
                                         const std::string& castle, const engine::Color& color) {
    c.RpcAddTags(unit.id, tag, attack, castle, color);
  });
  RegisterMessage<C>(msg::RpcEnemyUnitKilled,
                     [](C& c, const std::string& tag, const std::string& type) { c.RpcEnemyUnitKilled(tag, type); });
  engine::NetMessageRegistry::Instance().RegisterClassName(msg::kArmy, 0);
}

void CharacterManagerMultiplayer::Reflect(engine::Reflector<CharacterManagerMultiplayer>& r) {
  r.Presentation("selectionStart", &CharacterManagerMultiplayer::selectionStart)
      .Presentation("selectionEnd", &CharacterManagerMultiplayer::selectionEnd)
      .Presentation("drawSelectionBox", &CharacterManagerMultiplayer::drawSelectionBox)
      .Live("isDragging", &CharacterManagerMultiplayer::isDragging)
      .Live("ownUnits", &CharacterManagerMultiplayer::ownUnits)
      .Live("selectedTroop", &CharacterManagerMultiplayer::selectedTroop)
      .Live("bombLoad", &CharacterManagerMultiplayer::bombLoad)
      .Live("placingBomb", &CharacterManagerMultiplayer::placingBomb)
      .Live("host", &CharacterManagerMultiplayer::host)
      .Live("player1kills", &CharacterManagerMultiplayer::player1kills)
      .Live("player2kills", &CharacterManagerMultiplayer::player2kills)
      .Presentation("goldWarning", &CharacterManagerMultiplayer::goldWarning)
      .Presentation("characterButtons", &CharacterManagerMultiplayer::characterButtons)
      .Presentation("characterSelectionButton", &CharacterManagerMultiplayer::characterSelectionButton)
      .Presentation("bombButton", &CharacterManagerMultiplayer::bombButton)
      .Presentation("deployWarning1", &CharacterManagerMultiplayer::deployWarning1)
      .Presentation("deployWarning2", &CharacterManagerMultiplayer::deployWarning2)
      .Presentation("killsList", &CharacterManagerMultiplayer::killsList)
      .Presentation("bombLoadingBar", &CharacterManagerMultiplayer::bombLoadingBar)
      .Presentation("goldBar", &CharacterManagerMultiplayer::goldBar)
      .Presentation("goldText", &CharacterManagerMultiplayer::goldText)
      .Presentation("bombRangeIndicator", &CharacterManagerMultiplayer::bombRangeIndicator);
  using C = CharacterManagerMultiplayer;
  // These are the members the header groups as template fields, followed by the methods. "AddGold"
  // is also the string Start gives to InvokeRepeating, so the two must change together; the
  // addGold field differs from it only in case.
  r.Field("rectangleStyle", &C::rectangleStyle)
      .Field("newUnitEffect", &C::newUnitEffect)
      .Field("cursorTexture", &C::cursorTexture)
      .Field("cursorTexture1", &C::cursorTexture1)
      .Field("highlightSelectedButton", &C::highlightSelectedButton)
      .Field("buttonHighlight", &C::buttonHighlight)
      .Field("button", &C::button)
      .Field("bombLoadingSpeed", &C::bombLoadingSpeed)
      .Field("BombRange", &C::BombRange)
      .Field("bombExplosion", &C::bombExplosion)
      .Field("killLabel", &C::killLabel)
      .Field("ownHalfOnly", &C::ownHalfOnly)
      .Field("maxGold", &C::maxGold)
      .Field("addGoldTime", &C::addGoldTime)
      .Field("addGold", &C::addGold)
      .Field("troops", &C::troops)
      .Field("gold", &C::gold)
      .Method("AddGold", &C::AddGold)
      .Method("selectUnit", &C::selectUnit)
      .Method("selectCharacters", &C::selectCharacters)
      .Method("placeBomb", &C::placeBomb)
      .Method("OnGUI", &C::OnGUI);
}

}  // namespace game
