/*
 * Looks up child objects and their components by a slash-separated path, then reads the log to
 * check that each failed lookup left a message naming the part and its root.
 */
#include "platform/core/FindPart.h"

#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/Log.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace orv::test {
namespace {

using FindPartTest = EngineTest;

struct Label : Component {};

TEST_F(FindPartTest, FindsPartsByPathAndLogsEachMissingOneByName) {
  TempFolder folder;
  Log::SetFile(folder / "log.txt");
  GameObject& popup = engine.CreateObject("Popup");
  GameObject& button = engine.CreateObject("Button", &popup);
  GameObject& text = engine.CreateObject("Text", &button);
  auto& label = text.AddComponent<Label>();

  EXPECT_EQ(FindPart(popup, "Button/Text"), &text);
  EXPECT_EQ(FindPart<Label>(popup, "Button/Text"), &label);
  EXPECT_EQ(FindPart(popup, "Button/Caption"), nullptr);
  // The part exists here but has no Label, which is logged with a different message from a missing
  // part.
  EXPECT_EQ(FindPart<Label>(popup, "Button"), nullptr);
  // The log is turned away from the file before the test reads it and before the folder goes out
  // of scope.
  Log::SetFile({});

  std::ifstream in(folder / "log.txt");
  const std::string log{std::istreambuf_iterator<char>(in), {}};
  EXPECT_NE(log.find("'Popup' has no part 'Button/Caption'"), std::string::npos) << log;
  EXPECT_NE(log.find("part 'Button' of 'Popup' lacks the component"), std::string::npos) << log;
  EXPECT_EQ(log.find("Button/Text"), std::string::npos) << "found parts are not logged";
}

}  // namespace
}  // namespace orv::test
