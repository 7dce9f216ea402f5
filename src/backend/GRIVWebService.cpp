#include "backend/GRIVWebService.h"

#include "platform/core/Engine.h"
#include "platform/core/WhileAlive.h"

namespace orv {

GRIVWebService* GRIVWebService::Instance(Engine& engine) {
  if (applicationIsQuitting) return nullptr;
  const std::scoped_lock guard(_lock);
  if (!_instance || _instance->gameObject().destroyPending()) {
    GRIVWebService* client = engine.FindObjectOfType<GRIVWebService>();
    if (!client) client = &engine.CreateObject(kObjectName).AddComponent<GRIVWebService>();
    client->gameObject().SetName(kObjectName);
    engine.DontDestroyOnLoad(client->gameObject());
    client->_SubscribeOnce();
    _instance = client;
    client->Initialize();
  }
  return _instance.get();
}

void GRIVWebService::ForgetRun() {
  _instance = nullptr;
  _isInitialize = false;
  applicationIsQuitting = false;
}

// Here rather than in Awake: a client made while a scene is being built gets its Awake only later, and its
// Initialize must already reach initializedDone.
void GRIVWebService::_SubscribeOnce() {
  if (_subscribed) return;
  _subscribed = true;
  onInitializedDone.Add(WhileAlive(*this, &GRIVWebService::initializedDone));
}

// The client lives until the game ends, so its end is the application's.
void GRIVWebService::OnDestroy() {
  if (_instance.get() == this) applicationIsQuitting = true;
}

void GRIVWebService::initializedDone() {
  if (_isInitialize) return;
  _isInitialize = true;
  GetAppInfo(WhileAlive(*this, &GRIVWebService::onAppInfo), kGameName, kDevName);
}

}  // namespace orv
