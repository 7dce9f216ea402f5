/*
 * Builds one screen of sample widgets over a small world of sprites, all drawn from a single
 * generated sheet. The sheet is made first, then the world, then a canvas to which each helper
 * adds its own group at fixed offsets from a corner or edge. A readout component on the canvas is
 * created before the buttons, because BuildButtons hands it the joystick, the text and the bar
 * that it refreshes every frame. The click listeners hold what they need themselves, since they
 * run long after the builder has returned.
 */
#include "app/UiGalleryScene.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/GalleryAssets.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/input/ButtonKeyBinding.h"
#include "platform/input/Joystick.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace orv {

namespace {

const Color kCaption = Color::Bytes(250, 214, 90);

// Shows the joystick's values and fills the bar with a slow sweep.
class GalleryReadout : public Component {
 public:
  // These three are filled in by BuildButtons. Update tests them before use, so the component does
  // no harm while they are unset or once their objects are gone.
  Ref<Joystick> joystick;
  Ref<Text> joystickText;
  Ref<Image> bar;

 protected:
  void Update() override {
    if (joystick && joystickText) {
      char line[96];
      std::snprintf(line, sizeof line, "x %+.2f  y %+.2f  %s", joystick->Horizontal(), joystick->Vertical(),
                    joystick->isHeld() ? "held" : "free");
      joystickText->SetText(line);
    }
    // The sine is shifted and halved to stay within 0 to 1, the range of a fill. At 0.8 radians a
    // second a full sweep takes about 7.9 s.
    if (bar) bar->fillAmount = 0.5f + 0.5f * std::sin(static_cast<float>(time().time) * 0.8f);
  }
};

// The text is aligned to the side it is anchored on: an anchor x of exactly 0 gives left
// alignment, any other value right alignment. Captions anchored on the right therefore take a
// negative x to move inwards.
Text& Caption(GameObject& parent, std::string text, Vec2 anchor, Vec2 position, float width = 360) {
  Text& caption = UiBuilder::CreateText(parent, "Caption", std::move(text), 20, anchor, position, {width, 28},
                                        anchor.x == 0 ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight);
  caption.SetColor(kCaption);
  caption.bold = true;
  return caption;
}

// The name must exist in the sheet, as the result of the search is dereferenced without a test. A
// sprite renamed in the sheet has to be renamed in the calls here too.
const Sprite& SpriteOf(const SpriteSheet& sheet, const char* name) {
  return *sheet.FindSprite(name);
}

void BuildWorld(Engine& engine, const SpriteSheet& sheet) {
  GameObject& cameraObject = engine.CreateObject("Main Camera");
  cameraObject.SetTag(Camera::kMainCameraTag);
  cameraObject.transform().SetPosition({0, 0, -10});
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.orthographicSize = 2.5f;
  camera.backgroundColor = Color::Bytes(28, 30, 40);

  const char* tiles[] = {"brick", "steel", "water", "forest"};
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 8; ++col) {
      GameObject& tile = engine.CreateObject("Tile");
      // Tiles sit 0.3 units apart, so the columns run from x = -1.05 to 1.05 and the rows from y =
      // 1.6 down to 0.7, one kind of tile to a row.
      tile.transform().SetPosition({-1.05f + 0.3f * col, 1.6f - 0.3f * row});
      tile.AddComponent<SpriteRenderer>(SpriteOf(sheet, tiles[row]));
    }
  }
  struct TankShow {
    const char* name;
    Vec3 position;
    float angle;
    Vec3 scale;
    Color tint;
    bool flip;
  };
  // Each entry varies something different, so that a fault in one feature shows on one tank: plain
  // animation, a quarter turn, a tint with a vertical mirror, and a larger scale with a
  // three-quarter turn.
  const TankShow tanks[] = {
      {"TankAnimated", {-1.2f, 0}, 0, {1, 1, 1}, Color::White(), false},
      {"TankTurned", {-0.5f, 0}, 90, {1, 1, 1}, Color::White(), false},
      {"TankTinted", {0.2f, 0}, 0, {1, 1, 1}, Color::Bytes(255, 120, 120), true},
      {"TankScaled", {1.1f, 0}, 270, {1.6f, 1.6f, 1}, Color::White(), false},
  };
  for (const TankShow& show : tanks) {
    GameObject& tank = engine.CreateObject(show.name);
    tank.transform().SetPosition(show.position);
    tank.transform().SetEulerZ(show.angle);
    tank.transform().SetLocalScale(show.scale);
    // Order 5 leaves room for the cover tile below, which uses 10 to come out on top of the first
    // tank.
    auto& renderer = tank.AddComponent<SpriteRenderer>(SpriteOf(sheet, "tank_0"), 5);
    renderer.SetColor(show.tint);
    renderer.flipY = show.flip;
    tank.AddComponent<SpriteAnimation>().Play(*sheet.FindAnimation("tank_move"));
  }
  // A forest tile drawn over the first tank: a higher sorting order is drawn later.
  GameObject& cover = engine.CreateObject("Cover");
  cover.transform().SetPosition({-1.05f, -0.15f});
  cover.AddComponent<SpriteRenderer>(SpriteOf(sheet, "forest"), 10);
}

void BuildTexts(GameObject& canvas) {
  Caption(canvas, "Texts", Anchor::kTopLeft, {24, -70});
  // No sprite is given, so the box is a plain tint; an alpha of 24 out of 255 lets the world show
  // through at roughly nine tenths.
  Image& box = UiBuilder::CreateImage(canvas, "TextBox", {}, Anchor::kTopLeft, {24, -104}, {360, 250});
  box.SetColor(Color::Bytes(255, 255, 255, 24));
  GameObject& b = box.gameObject();
  UiBuilder::CreateText(b, "Left", "Left aligned", 22, Anchor::kTopLeft, {10, -8}, {340, 30},
                        TextAnchor::MiddleLeft);
  UiBuilder::CreateText(b, "Centre", "Centred\non two lines", 22, Anchor::kTop, {0, -42}, {340, 56},
                        TextAnchor::MiddleCenter);
  UiBuilder::CreateText(b, "Right", "Right aligned", 22, Anchor::kTopRight, {-10, -102}, {340, 30},
                        TextAnchor::MiddleRight);
  Text& outlined = UiBuilder::CreateText(b, "Outline", "Outlined 12345", 26, Anchor::kTopLeft, {10, -136},
                                         {340, 36}, TextAnchor::MiddleLeft);
  outlined.bold = true;
  outlined.outlineWidth = 2;
  outlined.SetColor(Color::Bytes(255, 236, 120));
  UiBuilder::CreateText(b, "Wrapped", "A long sentence wraps at the edge of its rectangle, word by word.", 18,
                        Anchor::kTopLeft, {10, -176}, {340, 66}, TextAnchor::UpperLeft);
}

void BuildImages(GameObject& canvas, const SpriteSheet& sheet) {
  Caption(canvas, "Images", Anchor::kTopLeft, {24, -372});
  Image& star = UiBuilder::CreateImage(canvas, "Simple", SpriteOf(sheet, "star"), Anchor::kTopLeft,
                                       {24, -404}, {64, 64});
  // An attention pulse: the animator's "pulse" parameter switches between a still and a pulsing state.
  star.rectTransform()->pivot = {0.5f, 0.5f};
  star.rectTransform()->SetAnchoredPosition({56, -436});
  auto& animator = star.gameObject().AddComponent<Animator>();
  animator.AddClip({"Still", 1, true, {{0, {1, 1, 1}}}, {}, {}, {}});
  // The first and last keys have the same scale, so the loop restarts without a jump. The peak of
  // 1.15 falls halfway, at 0.4 s.
  animator.AddClip(
      {"ScaleStage", 0.8f, true, {{0, {1, 1, 1}}, {0.4f, {1.15f, 1.15f, 1}}, {0.8f, {1, 1, 1}}}, {}, {}, {}});
  animator.AddTransition("Still", "ScaleStage", "pulse", true);
  animator.AddTransition("ScaleStage", "Still", "pulse", false);
  // Setting the parameter meets the condition of the transition from "Still" to "ScaleStage";
  // setting it to false would lead back.
  animator.SetBool("pulse", true);
  UiBuilder::CreateImage(canvas, "Sliced", SpriteOf(sheet, "panel"), Anchor::kTopLeft, {104, -404},
                         {140, 64});
  Image& aspect = UiBuilder::CreateImage(canvas, "Aspect", SpriteOf(sheet, "tank_0"), Anchor::kTopLeft,
                                         {260, -404}, {120, 64});
  aspect.preserveAspect = true;
  aspect.SetColor(Color::Bytes(140, 220, 255));
  UiBuilder::CreateText(canvas, "Labels", "simple       sliced           aspect, tinted", 14,
                        Anchor::kTopLeft, {24, -470}, {360, 20}, TextAnchor::MiddleLeft);
}

GameObject& BuildLayouts(GameObject& canvas, const SpriteSheet& sheet) {
  Caption(canvas, "Layout groups", Anchor::kTopRight, {-24, -70});
  RectTransform& row = UiBuilder::CreateRect(canvas, "Row", Anchor::kTopRight, {-24, -104}, {360, 56});
  auto& horizontal = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  // Five stars of 44 with four gaps of 12 take 268 units of the 344 left inside the padding, and
  // the rest is shared out by the centred alignment.
  horizontal.spacing = 12;
  horizontal.padding = {8, 8, 4, 4};
  horizontal.childAlignment = TextAnchor::MiddleCenter;
  row.gameObject().AddComponent<Image>().SetColor(Color::Bytes(255, 255, 255, 24));
  // Anchor and position are left empty because the layout group places its children; only the size
  // matters here.
  for (int i = 0; i < 5; ++i)
    UiBuilder::CreateImage(row.gameObject(), "Star", SpriteOf(sheet, "star"), {}, {}, {44, 44});

  RectTransform& column = UiBuilder::CreateRect(canvas, "Column", Anchor::kTopRight, {-24, -172}, {360, 132});
  auto& vertical = column.gameObject().AddComponent<VerticalLayoutGroup>();
  vertical.spacing = 6;
  vertical.padding = {10, 10, 8, 8};
  // The rows below are created with a width of 0 and depend on the group to stretch them. Their
  // height stays their own: three of 32, two gaps of 6 and 16 of padding make 124 of the 132
  // units.
  vertical.childControlWidth = true;
  column.gameObject().AddComponent<Image>().SetColor(Color::Bytes(255, 255, 255, 24));
  for (const char* label : {"First row", "Second row", "Third row"}) {
    UiBuilder::CreateText(column.gameObject(), "Row", label, 20, {}, {}, {0, 32}, TextAnchor::MiddleLeft);
  }
  return canvas;
}

void BuildButtons(Engine& engine, GameObject& canvas, const SpriteSheet& sheet, GalleryReadout& readout) {
  auto click = AudioClip::FromWav("click", MakeClickWav());
  // The audio system may be absent, so both listeners test this pointer before they play the
  // click.
  auto* audio = engine.GetSystem<AudioSystem>();

  Caption(canvas, "Buttons", Anchor::kTopRight, {-24, -318});
  Button& counter = UiBuilder::CreateButton(canvas, "Counter", SpriteOf(sheet, "button_green"), "Press me",
                                            Anchor::kTopRight, {-196, -352}, {188, 56});
  Text& clicks = UiBuilder::CreateText(canvas, "Clicks", "clicked 0 times", 20, Anchor::kTopRight,
                                       {-24, -352}, {160, 56}, TextAnchor::MiddleLeft);
  // The counter is shared with the listener because it must outlive this function. A plain int
  // captured by value could not be incremented in the lambda, which is not mutable.
  auto count = std::make_shared<int>(0);
  // The text is captured as a Ref, not as a C++ reference, so a click that comes after the text is
  // gone still counts and plays its sound.
  counter.onClick.AddListener([count, clicks = Ref<Text>(clicks), audio, click] {
    ++*count;
    if (clicks) clicks->SetText("clicked " + std::to_string(*count) + (*count == 1 ? " time" : " times"));
    if (audio) audio->effects().PlayOneShot(click);
  });
  Button& disabled = UiBuilder::CreateButton(canvas, "Disabled", SpriteOf(sheet, "button_green"), "Disabled",
                                             Anchor::kTopRight, {-196, -420}, {188, 56});
  disabled.SetInteractable(false);
  UiBuilder::CreateText(canvas, "DisabledNote", "not interactable", 20, Anchor::kTopRight, {-24, -420},
                        {160, 56}, TextAnchor::MiddleLeft);

  Caption(canvas, "Fire: click, Space or Enter", Anchor::kBottomRight, {-24, 196}, 360);
  Button& fire = UiBuilder::CreateButton(canvas, "btnFire", SpriteOf(sheet, "button_fire"), "FIRE",
                                         Anchor::kBottomRight, {-40, 40}, {140, 140});
  fire.gameObject().AddComponent<ButtonKeyBinding>();
  // This listens to onPress, where the counter above uses onClick.
  fire.onPress.AddListener([audio, click] {
    if (audio) audio->effects().PlayOneShot(click);
  });

  Caption(canvas, "Joystick: drag or keys", Anchor::kBottomLeft, {240, 76}, 330);
  Image& base = UiBuilder::CreateImage(canvas, "Joystick", SpriteOf(sheet, "joystick_base"),
                                       Anchor::kBottomLeft, {40, 40}, {180, 180});
  // Centring the pivot moves the position by half the size, 40 + 90 = 130, so the base stays 40
  // units from both edges.
  base.rectTransform()->pivot = {0.5f, 0.5f};
  base.rectTransform()->SetAnchoredPosition({130, 130});
  Joystick& joystick = base.gameObject().AddComponent<Joystick>();
  joystick.deadZone = 0.1f;
  Image& knob = UiBuilder::CreateImage(base.gameObject(), "Knob", SpriteOf(sheet, "joystick_knob"),
                                       {0.5f, 0.5f}, {}, {72, 72});
  // The knob lies over the base, which carries the Joystick. Were it a raycast target, it would
  // catch the pointer in place of the base.
  knob.raycastTarget = false;
  joystick.handle = knob.rectTransform();
  readout.joystick = joystick;
  readout.joystickText = UiBuilder::CreateText(canvas, "JoystickValue", "", 18, Anchor::kBottomLeft,
                                               {240, 40}, {330, 30}, TextAnchor::MiddleLeft);

  Caption(canvas, "Filled bar", Anchor::kBottomLeft, {580, 100}, 200);
  Image& frame = UiBuilder::CreateImage(canvas, "BarFrame", SpriteOf(sheet, "panel"), Anchor::kBottomLeft,
                                        {580, 40}, {300, 44});
  // The bar is a child of its frame, anchored at the middle of the left edge. Starting at 6 with a
  // width of 288 leaves 6 units free at both ends of the 300-unit frame.
  Image& bar = UiBuilder::CreateImage(frame.gameObject(), "Bar", SpriteOf(sheet, "button_green"), {0, 0.5f},
                                      {6, 0}, {288, 32});
  // The readout changes only fillAmount, which takes effect on an image of the Filled type.
  bar.type = Image::Type::Filled;
  readout.bar = bar;
}

void BuildScrollView(GameObject& canvas, const SpriteSheet& sheet) {
  Caption(canvas, "Scroll view: drag it", Anchor::kBottomLeft, {580, 214}, 300);
  Image& view = UiBuilder::CreateImage(canvas, "ScrollView", SpriteOf(sheet, "panel"), Anchor::kBottomLeft,
                                       {580, 130}, {300, 80});
  // The content is wider than the view, so the mask cuts off the items that lie outside it.
  view.gameObject().AddComponent<RectMask>();
  auto& scroll = view.gameObject().AddComponent<ScrollView>();
  scroll.vertical = false;
  RectTransform& content = UiBuilder::CreateRect(view.gameObject(), "Content", {0, 0.5f}, {}, {0, 80});
  // With the pivot on the left edge, the width set below extends the content to the right and the
  // first item stays at the start of the view.
  content.pivot = {0, 0.5f};
  auto& row = content.gameObject().AddComponent<HorizontalLayoutGroup>();
  row.spacing = 8;
  row.padding = {8, 8, 8, 8};
  row.childAlignment = TextAnchor::MiddleLeft;
  constexpr int kItems = 10;
  for (int i = 1; i <= kItems; ++i) {
    UiBuilder::CreateButton(content.gameObject(), "Item", SpriteOf(sheet, "button_green"), std::to_string(i),
                            {}, {}, {56, 56});
  }
  // The width is worked out by hand from the values above: 16 of padding, ten items of 56 and nine
  // gaps of 8 make 648, against a view of 300. A change to the padding, spacing or item size must
  // be repeated here, or the scroll range no longer fits the row.
  content.sizeDelta.x = 16 + kItems * 56 + (kItems - 1) * 8;
  scroll.content = content;
}

}  // namespace

void BuildUiGalleryScene(Engine& engine) {
  auto sheet = MakeGallerySheet();
  // The sheet is registered only when a render system is present; the scene is built either way.
  if (auto* render = engine.GetSystem<RenderSystem>()) render->sprites().Add(sheet);
  BuildWorld(engine, *sheet);

  Canvas& canvas = UiBuilder::CreateCanvas(engine, "Canvas");
  GameObject& root = canvas.gameObject();
  Text& title =
      UiBuilder::CreateText(root, "Title", "Orvello UI gallery", 40, Anchor::kTop, {0, -12}, {700, 52});
  title.bold = true;
  title.outlineWidth = 3;
  title.outlineColor = Color::Bytes(120, 40, 20);
  // Added before BuildButtons, which receives it by reference and fills its fields.
  auto& readout = root.AddComponent<GalleryReadout>();
  BuildTexts(root);
  BuildImages(root, *sheet);
  BuildLayouts(root, *sheet);
  BuildButtons(engine, root, *sheet, readout);
  BuildScrollView(root, *sheet);
  Caption(root, "World: tiles, animated, turned, mirrored + tinted, scaled tank", Anchor::kBottomLeft,
          {420, 260}, 460);
}

}  // namespace orv
