/*
 * Turns SDL events into engine and input calls. Pump drains SDL's queue and sends each event to
 * the handler in Impl for its kind; key, pointer, wheel and controller events end in InputSystem's
 * Inject methods, which only queue them, while focus and minimising go straight to the Engine.
 * Positions become output pixels on the way, so mouse and touch share one coordinate space. Impl
 * keeps what must last between events: open controllers, the pointer ids of touching fingers and
 * the last stick position.
 */
#include "platform/input/DesktopEventPump.h"

#include <SDL.h>

#include <map>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Window.h"
#include "platform/render/WindowImpl.h"

namespace orv {

namespace {

// The mouse's pointer id; fingers get 1, 2, ... while they touch.
constexpr int kMousePointer = 0;

// Letters, digits and function keys map by offset, which relies on SDL's codes and the Key enum
// both listing these runs without gaps: SDLK_c lies 2 past SDLK_a, so it gives Key::A + 2, which
// is Key::C. Other codes give Unknown, which InputSystem::Apply drops.
Key KeyOf(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9)
    return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
  if (code >= SDLK_F1 && code <= SDLK_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
  switch (code) {
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_PAUSE:
      return Key::Pause;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return Key::Control;
    case SDLK_LALT:
    case SDLK_RALT:
      return Key::Alt;
    default:
      return Key::Unknown;
  }
}

// Count stands for a button with no match here; InputSystem::Apply drops it before it could index
// past the end of its button array.
PadButton PadButtonOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::DpadRight;
    default:
      return PadButton::Count;
  }
}

// Sint16 reaches one step further below zero than above, so each side has its own divisor: -32768
// gives exactly -1 and 32767 exactly 1.
float StickValue(Sint16 raw) {
  return raw < 0 ? raw / 32768.0f : raw / 32767.0f;
}

}  // namespace

// Holds references to the window, engine and input system, so all three must outlive the pump.
struct DesktopEventPump::Impl {
  Window& window;
  Engine& engine;
  InputSystem& input;
  // Keyed by instance id, which is what a removal event carries; a pad in the map is open.
  std::map<SDL_JoystickID, SDL_GameController*> pads;
  std::map<SDL_FingerID, int> fingers;
  // Kept between events because SDL reports one axis at a time while InjectPadStick takes both.
  Vec2 stick;

  Impl(Window& w, Engine& e, InputSystem& i) : window(w), engine(e), input(i) {}

  // Window coordinates to output pixels (they differ on high-density screens).
  Vec2 ToPixels(float x, float y) const {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window.impl().window, &ww, &wh);
    SDL_GetWindowSizeInPixels(window.impl().window, &pw, &ph);
    // With a window 800 wide and an output 1600 wide, x = 100 becomes 200. The max keeps a window
    // size of zero from causing a division by zero.
    return {x * pw / std::max(ww, 1), y * ph / std::max(wh, 1)};
  }

  // Returns the finger's id, or gives a new finger the lowest id from 1 up that no touching finger
  // uses: with 1 and 3 taken it gets 2. Finger frees the id on lifting.
  int FingerPointer(SDL_FingerID finger) {
    if (auto it = fingers.find(finger); it != fingers.end()) return it->second;
    int id = 1;
    for (bool taken = true; taken; ++id) {
      taken = false;
      for (const auto& [f, used] : fingers) taken = taken || used == id;
      if (!taken) break;
    }
    fingers[finger] = id;
    return id;
  }

  void Key(const SDL_KeyboardEvent& e) {
    if (e.repeat) return;
    const bool down = e.type == SDL_KEYDOWN;
    const bool alt = (e.keysym.mod & KMOD_ALT) != 0;
    if (down && (e.keysym.sym == SDLK_F11 ||
                 (alt && (e.keysym.sym == SDLK_RETURN || e.keysym.sym == SDLK_KP_ENTER)))) {
      window.ToggleFullscreen();
      // The press is not passed on, so the game sees no Enter or F11; the later release does reach
      // InputSystem, where Change ignores it because the key is not held.
      return;
    }
    input.InjectKey(KeyOf(e.keysym.sym), down);
  }

  void Finger(const SDL_TouchFingerEvent& e) {
    int pw = 1, ph = 1;
    SDL_GetWindowSizeInPixels(window.impl().window, &pw, &ph);
    // SDL gives touch positions as fractions of the window, so 0.5 on an output 1920 wide is pixel
    // 960.
    const Vec2 at{e.x * pw, e.y * ph};
    const int id = FingerPointer(e.fingerId);
    const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                               : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                        : PointerPhase::Move;
    input.InjectPointer(id, phase, at);
    if (phase == PointerPhase::Up) fingers.erase(e.fingerId);
  }

  void WindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        engine.SetApplicationFocus(true);
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        engine.SetApplicationFocus(false);
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
        engine.SetApplicationMinimized(true);
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        engine.SetApplicationMinimized(false);
        break;
      default:
        break;
    }
  }

  void Pad(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
      // In an added event "which" is a device index, but in a removed event it is an instance id,
      // so the map's key is asked from the opened pad.
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
        pads[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
        Log::Info() << "controller connected: " << SDL_GameControllerName(pad);
      }
    } else if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
      if (auto it = pads.find(e.cdevice.which); it != pads.end()) {
        SDL_GameControllerClose(it->second);
        pads.erase(it);
        // An unplugged pad sends no further motion, so without this a stick pushed at that moment
        // would stay pushed.
        stick = {};
        input.InjectPadStick(stick);
      }
    } else if (e.type == SDL_CONTROLLERAXISMOTION) {
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick.x = StickValue(e.caxis.value);
      // SDL's y grows downwards, while InjectPadStick expects up as positive.
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick.y = -StickValue(e.caxis.value);
      input.InjectPadStick(stick);
    } else if (e.type == SDL_CONTROLLERBUTTONDOWN || e.type == SDL_CONTROLLERBUTTONUP) {
      input.InjectPadButton(PadButtonOf(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
    }
  }
};

DesktopEventPump::DesktopEventPump(Window& window, Engine& engine, InputSystem& input)
    : impl_(std::make_unique<Impl>(window, engine, input)) {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warn() << "input: no game controller support: " << SDL_GetError();
  }
}

DesktopEventPump::~DesktopEventPump() {
  for (auto& [id, pad] : impl_->pads) SDL_GameControllerClose(pad);
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool DesktopEventPump::Pump() {
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        // The loop goes on, so events queued behind the quit request are still handled before Pump
        // returns false.
        open = false;
        break;
      case SDL_WINDOWEVENT:
        impl_->WindowEvent(e.window);
        break;
      // A phone's app going to the background and back.
      case SDL_APP_WILLENTERBACKGROUND:
        impl_->engine.SetApplicationMinimized(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        impl_->engine.SetApplicationMinimized(false);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        impl_->Key(e.key);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // SDL can also make mouse events out of touches; those are skipped because Finger already
        // reports the touch, which would otherwise press twice.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
          impl_->input.InjectPointer(
              kMousePointer, e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
              impl_->ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        } else if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_RIGHT) {
          impl_->input.InjectRightMouse(
              e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
              impl_->ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) {
          const Vec2 at = impl_->ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
          // The motion state is a mask of held buttons, so a move with both held goes to both, and
          // one with neither only updates the hover position.
          if (e.motion.state & SDL_BUTTON_LMASK)
            impl_->input.InjectPointer(kMousePointer, PointerPhase::Move, at);
          if (e.motion.state & SDL_BUTTON_RMASK) impl_->input.InjectRightMouse(PointerPhase::Move, at);
          impl_->input.InjectHover(at);
        }
        break;
      case SDL_MOUSEWHEEL:
        if (e.wheel.which != SDL_TOUCH_MOUSEID) {
          // A flipped wheel reports the opposite sign; turning it back keeps positive as away from
          // the user.
          const float lines =
              e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
          impl_->input.InjectWheel(lines);
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        impl_->Finger(e.tfinger);
        break;
      default:
        impl_->Pad(e);
        break;
    }
  }
  return open;
}

}  // namespace orv
