/*
 * Owns the game objects and drives their life: building, waking, per-frame hooks and destruction.
 * Components made inside a build scope wait in a queue until the outermost scope closes, then get
 * Awake and OnEnable, and get Start at the next frame, after which they join the frame lists.
 * Frame sets the order of all phases. Destruction has two steps: Destroy only marks and queues,
 * and ProcessDestroys later runs the hooks and frees the memory, so pointers stay usable within
 * the frame. Queues that outlive a call hold Refs, which read as null once their target is gone.
 */
#include "platform/core/Engine.h"

#include <utility>

#include <algorithm>

namespace orv {

Engine::Engine() = default;

// Destroys the roots through the normal path first, so OnDisable and OnDestroy still find the
// systems in place. Objects left over after that, such as those created by the handlers, are
// dropped without hooks.
Engine::~Engine() {
  for (auto& object : objects_) {
    if (!object->parent_) MarkForDestroy(*object);
  }
  ProcessDestroys();
  objects_.clear();
  for (auto& systems : hooked_) systems.clear();
  systems_.clear();
}

// --- objects

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name), nextSerial_++);
  GameObject& object = *owned;
  // The object remembers its place in objects_, so that DestroyNow can erase it without a search.
  object.place_ = objects_.insert(objects_.end(), std::move(owned));
  if (parent) {
    object.parent_ = parent;
    parent->children_.push_back(&object);
    parent->SubtreeChanged();
    // An object made under an inactive parent starts inactive in the hierarchy, so its components
    // are not awakened yet.
    object.activeInHierarchy_ = parent->activeInHierarchy_;
  }
  return object;
}

// The scope closes on return, after the position and rotation are set, so Awake already sees the
// final placement. Inside another build, waking waits for the outer scope instead.
GameObject& Engine::Instantiate(const Template& recipe, Vec3 position, float rotationZ, GameObject* parent) {
  BuildScope scope(*this);
  GameObject& root = CreateObject(recipe.name, parent);
  if (recipe.build) recipe.build(root);
  root.transform().SetPosition(position);
  root.transform().SetEulerZ(rotationZ);
  return root;
}

GameObject& Engine::Instantiate(const Template& recipe, GameObject* parent) {
  BuildScope scope(*this);
  GameObject& root = CreateObject(recipe.name, parent);
  if (recipe.build) recipe.build(root);
  return root;
}

void Engine::Destroy(GameObject& object, float delay) {
  // The due time is on the scaled clock, so a delayed destroy does not advance while the time
  // scale is 0.
  if (delay > 0) {
    delayedDestroys_.push_back({Ref<GameObject>(object), nullptr, time_.time + delay});
    return;
  }
  MarkForDestroy(object);
}

// Flags the whole subtree at once, so searches and phases skip it from now on, but queues only the
// top. If a child was marked earlier and its parent follows, both are queued, and ProcessDestroys
// picks the parent alone.
void Engine::MarkForDestroy(GameObject& object) {
  if (object.destroyPending_) return;
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->destroyPending_ = true;
    stack.insert(stack.end(), o->children_.begin(), o->children_.end());
  }
  objectDestroys_.emplace_back(object);
  destroysPending_ = true;
}

void Engine::Destroy(Component& component, float delay) {
  if (delay > 0) {
    delayedDestroys_.push_back({nullptr, Ref<Component>(component), time_.time + delay});
    return;
  }
  if (component.destroyPending_) return;
  component.destroyPending_ = true;
  // Called while the component still exists; its removal comes later, in ProcessDestroys.
  component.gameObject().SubtreeChanged();
  componentDestroys_.emplace_back(component);
  destroysPending_ = true;
}

void Engine::DontDestroyOnLoad(GameObject& object) {
  // The flag goes on the root because clearing a scene looks at roots only; keeping a child
  // therefore keeps its whole tree.
  object.root().keepOnLoad_ = true;
}

// Objects are appended as they are created, so of several matches the oldest wins. Inactive and
// pending objects are not found.
GameObject* Engine::Find(std::string_view name) const {
  for (const auto& object : objects_) {
    if (!object->destroyPending_ && object->activeInHierarchy_ && object->name_ == name) return object.get();
  }
  return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  for (const auto& object : objects_) {
    if (!object->destroyPending_ && object->activeInHierarchy_ && object->tag_ == tag) return object.get();
  }
  return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (const auto& object : objects_) {
    if (!object->destroyPending_ && object->activeInHierarchy_ && object->tag_ == tag)
      found.push_back(object.get());
  }
  return found;
}

void Engine::NotifyTransformChanged(GameObject& object) {
  ForEachSystem(SystemHook::TransformChanged, [&](EngineSystem& system) { system.TransformChanged(object); });
}

void Engine::NotifyLayerChanged(GameObject& object) {
  ForEachSystem(SystemHook::LayerChanged, [&](EngineSystem& system) { system.LayerChanged(object); });
}

// --- application lifecycle

std::vector<Ref<Component>> Engine::ListeningComponents() const {
  // Collects Refs before anything is called, because a handler may create or destroy objects and
  // so change objects_ during a direct walk.
  std::vector<Ref<Component>> found;
  for (const auto& object : objects_) {
    if (object->destroyPending_ || !object->activeInHierarchy_) continue;
    for (Component* c : object->GetComponents<Component>()) {
      if (c->awakened_ && c->enabled_ && !c->destroyPending_) found.emplace_back(*c);
    }
  }
  return found;
}

template <class F>
void Engine::DeliverToComponents(F&& call) {
  for (const auto& ref : ListeningComponents()) {
    // One destroyed by an earlier handler hears nothing more.
    Component* c = ref.get();
    if (c && !c->destroyPending_ && !c->gameObject_->destroyPending_) call(*c);
  }
}

void Engine::SetApplicationFocus(bool focused) {
  if (focused == focused_) return;
  // Taken before the flag changes, so DeliverPause can compare the combined state before and
  // after. A change that leaves applicationPaused() as it was sends no pause call. Components hear
  // of the focus before the pause.
  const bool wasPaused = applicationPaused();
  focused_ = focused;
  DeliverToComponents([&](Component& c) { c.OnApplicationFocus(focused); });
  DeliverPause(wasPaused);
}

void Engine::SetApplicationMinimized(bool minimized) {
  if (minimized == minimized_) return;
  const bool wasPaused = applicationPaused();
  minimized_ = minimized;
  DeliverPause(wasPaused);
}

void Engine::DeliverPause(bool wasPaused) {
  const bool paused = applicationPaused();
  if (paused == wasPaused) return;
  DeliverToComponents([&](Component& c) { c.OnApplicationPause(paused); });
  ForEachSystem([&](EngineSystem& system) { system.ApplicationPaused(*this, paused); });
}

void Engine::DeliverApplicationQuit() {
  if (quitDelivered_) return;
  // Set before the handlers run, so one that asks for the end again does not start a second
  // delivery.
  quitDelivered_ = true;
  quitRequested_ = true;
  DeliverToComponents([](Component& c) { c.OnApplicationQuit(); });
  ForEachSystem([&](EngineSystem& system) { system.ApplicationQuit(*this); });
}

// --- lifecycle

Engine::BuildScope::BuildScope(Engine& engine) : engine_(engine) {
  ++engine_.buildDepth_;
}

Engine::BuildScope::~BuildScope() {
  // Only the outermost scope wakes components, so parts built together can find each other in
  // Awake whatever their order. The depth is already 0 here: a component added from an Awake wakes
  // at once, and an Instantiate there opens a new outermost scope with its own queue.
  if (--engine_.buildDepth_ > 0) return;
  auto queue = std::exchange(engine_.awakeQueue_, std::move(engine_.awakeSpare_));
  for (const auto& ref : queue) {
    Component* c = ref.get();
    // The checks are made per component at its turn, since an earlier Awake may have destroyed or
    // deactivated it.
    if (!c || c->awakened_ || c->destroyPending_) continue;
    const GameObject& object = c->gameObject();
    if (object.destroyPending_ || !object.activeInHierarchy_) continue;
    engine_.AwakeAndEnable(*c);
  }
  // The emptied queue goes back as the spare, so its buffer is reused by later builds.
  queue.clear();
  engine_.awakeSpare_ = std::move(queue);
}

// Builds a scene without waking it. The raised depth holds back every Awake, and the caller's own
// queue is set aside so that the queue afterwards holds just this build's components. The result
// must go to ActivateStaged or DiscardStaged, or its roots stay inactive and kept.
StagedScene Engine::BuildStaged(const std::function<void(Engine&)>& build) {
  const std::uint64_t first = nextSerial_;
  auto outer = std::exchange(awakeQueue_, {});
  ++buildDepth_;
  build(*this);
  --buildDepth_;
  StagedScene staged;
  staged.built = true;
  staged.components = std::exchange(awakeQueue_, std::move(outer));
  for (auto& object : objects_) {
    // Serials only grow, so those from `first` on belong to this build: with first at 40, objects
    // 40 and up are staged and older ones are left alone.
    if (object->serial() < first || object->parent_ || object->destroyPending_) continue;
    // The root's own flags are saved before they are overwritten. Marking it kept lets it survive
    // DestroyAllExceptKept when the old scene is cleared.
    staged.roots.push_back({Ref<GameObject>(*object), object->activeSelf(), object->keepOnLoad_});
    object->keepOnLoad_ = true;
    object->SetActive(false);
  }
  return staged;
}

void Engine::ActivateStaged(StagedScene& staged) {
  // Holds back waking until all roots have their flags again and the staged components are queued.
  BuildScope scope(*this);
  for (const auto& root : staged.roots) {
    if (!root.object) continue;
    root.object->keepOnLoad_ = root.kept;
    root.object->SetActive(root.active);
  }
  awakeQueue_.insert(awakeQueue_.end(), staged.components.begin(), staged.components.end());
  // Emptied so that activating the same scene twice has no further effect.
  staged = {};
}

// Drops the kept mark and queues the roots for destruction. Components that never woke get neither
// OnDisable nor OnDestroy.
void Engine::DiscardStaged(StagedScene& staged) {
  for (const auto& root : staged.roots) {
    if (!root.object) continue;
    root.object->keepOnLoad_ = false;
    Destroy(*root.object);
  }
  staged = {};
}

// Outside a build, a component added to an active object wakes before this returns; on an inactive
// object it is left asleep.
void Engine::Register(Component& component) {
  if (buildDepth_ > 0) {
    awakeQueue_.emplace_back(component);
  } else if (component.gameObject().activeInHierarchy_) {
    AwakeAndEnable(component);
  }
}

void Engine::AwakeAndEnable(Component& component) {
  component.awakened_ = true;
  component.Awake();
  // Tested after Awake, which may have disabled or destroyed the component or deactivated its
  // object.
  if (component.enabled_ && !component.destroyPending_ && component.gameObject().activeInHierarchy_) {
    component.Enable();
    QueueStart(component);
  }
}

void Engine::QueueStart(Component& component) {
  if (component.started_ || component.startQueued_) return;
  component.startQueued_ = true;
  startQueue_.emplace_back(component);
}

void Engine::RunPendingStarts() {
  // The queue is taken out first, so components enabled by a Start wait for the next frame's pass.
  const auto queue = std::exchange(startQueue_, {});
  for (const auto& ref : queue) {
    Component* c = ref.get();
    if (!c) continue;
    c->startQueued_ = false;
    // One that was disabled meanwhile is queued again when it is enabled.
    if (c->started_ || c->destroyPending_ || c->gameObject().destroyPending_ || !c->isActiveAndEnabled())
      continue;
    c->started_ = true;
    c->Start();
    // The flags begin as true, so a component joins each list here and leaves it after its first
    // call reaches the empty base hook. Joining after Start also means that no frame hook runs
    // before it.
    if (c->wantsFixedUpdate_) fixedList_.entries.emplace_back(*c);
    if (c->wantsUpdate_) updateList_.entries.emplace_back(*c);
    if (c->wantsLateUpdate_) lateList_.entries.emplace_back(*c);
  }
}

// Calls one hook on the entries of its list. Disabled or inactive components are passed over but
// keep their place, so enabling them again needs no new entry.
template <Engine::Phase phase>
void Engine::RunPhase() {
  // One loop per phase, so that each entry pays for no choice of hook.
  FrameList& list = phase == Phase::Fixed ? fixedList_ : phase == Phase::Update ? updateList_ : lateList_;
  const std::size_t count = list.entries.size();
  bool compact = false;
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = list.entries[i].get();
    if (!c) {
      compact = true;
      continue;
    }
    if (!c->enabled_ || c->destroyPending_ || !c->gameObject_->activeInHierarchy_ ||
        c->gameObject_->destroyPending_) {
      continue;
    }
    bool wants;
    if constexpr (phase == Phase::Fixed) {
      c->FixedUpdate();
      wants = c->wantsFixedUpdate_;
    } else if constexpr (phase == Phase::Update) {
      c->Update();
      wants = c->wantsUpdate_;
    } else {
      c->LateUpdate();
      wants = c->wantsLateUpdate_;
    }
    if (!wants) {
      // Cleared instead of erased, so the indices of the running loop stay right; one sweep after
      // the loop removes all empty entries.
      list.entries[i] = nullptr;
      compact = true;
    }
  }
  if (compact) std::erase_if(list.entries, [](const Ref<Component>& r) { return !r; });
}

// --- frames

void Engine::SetTimeScale(float scale) {
  // A negative scale becomes 0, which halts scaled time and fixed steps while unscaled time runs
  // on.
  time_.timeScale = std::max(0.0f, scale);
}

void Engine::RunFixedStep() {
  // During the step, time and deltaTime show the fixed clock, so the same component code works in
  // either phase. The frame's values are put back at the end, and Frame's loop condition depends
  // on that.
  const double frameTime = time_.time;
  const float frameDelta = time_.deltaTime;
  time_.fixedTime += time_.fixedDeltaTime;
  time_.time = time_.fixedTime;
  time_.deltaTime = time_.fixedDeltaTime;
  time_.inFixedStep = true;
  ++time_.fixedStepCount;
  RunPhase<Phase::Fixed>();
  ForEachSystem(SystemHook::FixedStep,
                [&](EngineSystem& system) { system.FixedStep(*this, time_.fixedDeltaTime); });
  routines_.RunFixedStep();
  time_.inFixedStep = false;
  time_.time = frameTime;
  time_.deltaTime = frameDelta;
}

// The input is capped, which bounds the fixed steps a long stall can cause. If the cap is not
// reached, 0.1 s at scale 0.5 adds 0.05 to time and 0.1 to unscaledTime.
void Engine::Frame(float realDeltaSeconds) {
  const float dt = std::clamp(realDeltaSeconds, 0.0f, Time::kMaximumDeltaTime);
  ++time_.frameCount;
  time_.unscaledDeltaTime = dt;
  time_.unscaledTime += dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.time += time_.deltaTime;

  ForEachSystem(SystemHook::BeginFrame, [&](EngineSystem& system) { system.BeginFrame(*this); });
  // Runs before the fixed steps and updates, so a component started here takes part in this same
  // frame.
  RunPendingStarts();
  // A small tolerance keeps float frame times that sum to a step boundary from missing that step.
  while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + 1e-6) RunFixedStep();
  RunPhase<Phase::Update>();
  routines_.RunDue();
  delayedCalls_.RunDue();
  RunDueDestroys();
  tweens_.Update(time_.deltaTime, dt);
  RunPhase<Phase::Late>();
  ForEachSystem(SystemHook::Render, [&](EngineSystem& system) { system.Render(*this); });
  // Comes after rendering, so what was destroyed during the frame exists until here. Scene work
  // follows once those objects are gone.
  ProcessDestroys();
  scenes_.Process();
}

// --- destruction

void Engine::RunDueDestroys() {
  if (delayedDestroys_.empty()) return;
  // Moves the due entries behind the waiting ones, then cuts them off as a block. Each entry has
  // one of its two Refs set, and a target that died earlier reads as null and is skipped.
  auto due = std::partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                            [&](const DelayedDestroy& d) { return d.due > time_.time; });
  std::vector<DelayedDestroy> now(due, delayedDestroys_.end());
  delayedDestroys_.erase(due, delayedDestroys_.end());
  for (auto& d : now) {
    if (auto* object = d.object.get()) Destroy(*object);
    if (auto* component = d.component.get()) Destroy(*component);
  }
}

namespace {
void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (GameObject* child : object.children()) CollectSubtree(*child, out);
}
}  // namespace

// Disables the whole subtree before the first OnDestroy, so handlers can still reach the other
// components in it. Memory is freed only after all hooks have run. The component loops use indices
// because a handler may add components and so move the vector's storage.
void Engine::DestroyNow(GameObject& object) {
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  for (GameObject* o : subtree) {
    if (!o->activeInHierarchy_) continue;
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.awakened_ && c.enabled_) c.Disable();
    }
  }
  for (GameObject* o : subtree) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.awakened_) c.OnDestroy();
      // Follows OnDestroy so that routines and calls begun inside that handler are stopped as
      // well.
      c.StopAllRoutines();
      c.CancelInvoke();
    }
  }
  // The parent must forget the object before it is freed, or its child list would keep a dangling
  // pointer.
  Unlink(object);
  for (GameObject* o : subtree) objects_.erase(o->place_);
}

void Engine::Unlink(GameObject& object) {
  // Also when the parent is pending: a handler may have marked it after this object was chosen as a top.
  if (object.parent_) object.parent_->ForgetChild(object);
  object.parent_ = nullptr;
}

void Engine::ProcessDestroys() {
  while (destroysPending_) {
    // Lowered before the work, so a mark made by a handler raises it again and brings another
    // round.
    destroysPending_ = false;
    // Components removed from objects that live on.
    for (const auto& ref : std::exchange(componentDestroys_, {})) {
      Component* c = ref.get();
      if (!c) continue;
      GameObject& o = c->gameObject();
      // The object is going too, so DestroyNow will run this component's hooks; doing it here as
      // well would call them twice.
      if (o.destroyPending_) continue;
      if (c->awakened_ && c->enabled_ && o.activeInHierarchy_) c->Disable();
      if (c->awakened_) c->OnDestroy();
      c->StopAllRoutines();
      c->CancelInvoke();
      if (c->hearsContacts_) --o.contactHearers_;
      // Frees the component, so nothing may use c after this line.
      std::erase_if(o.components_, [c](const std::unique_ptr<Component>& owned) { return owned.get() == c; });
    }
    // Whole objects: each pending subtree from its top. Objects that OnDestroy handlers mark for destruction
    // meanwhile are queued for the next round, so that they too are unlinked and hear OnDestroy.
    std::vector<GameObject*> tops;
    for (const auto& ref : std::exchange(objectDestroys_, {})) {
      GameObject* o = ref.get();
      // An object whose parent is also pending is left out, as the parent's subtree covers it;
      // destroying both would free it twice.
      if (o && (!o->parent_ || !o->parent_->destroyPending_)) tops.push_back(o);
    }
    for (GameObject* top : tops) DestroyNow(*top);
  }
}

// Marks only roots, since marking reaches their children, and destroys at once instead of waiting
// for the end of a frame.
void Engine::DestroyAllExceptKept() {
  for (auto& o : objects_) {
    if (!o->parent_ && !o->keepOnLoad_) MarkForDestroy(*o);
  }
  ProcessDestroys();
}

}  // namespace orv
