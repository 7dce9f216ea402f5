#pragma once

#include <mutex>

#include "backend/WebService.h"
#include "platform/core/Ref.h"

namespace orv {

class Engine;

// The game's backend client: one per run, kept across scenes; when it is first made it starts the exchange
// (app information, then the promotion list), once per run.
class GRIVWebService : public WebService {
 public:
  static constexpr const char* kObjectName = "GRIVWebService";
  static constexpr const char* kGameName = "Orvello-KESTRIN";
  static constexpr const char* kDevName = "KESTRIN";

  // The single client: the known one, else one found in the loaded scenes, else a new object; nothing while
  // the application is quitting.
  static GRIVWebService* Instance(Engine& engine);
  // Forgets the client and the once-per-run guard, as a new run would (tests).
  static void ForgetRun();

 protected:
  void OnDestroy() override;

 private:
  void _SubscribeOnce();
  void initializedDone();

  bool _subscribed = false;

  static inline Ref<GRIVWebService> _instance;
  static inline std::mutex _lock;
  static inline bool _isInitialize = false;
};

}  // namespace orv
