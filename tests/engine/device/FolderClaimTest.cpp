#include "engine/device/Files.h"

#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Kelvo {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(FolderClaim, OneThatCannotBeHadIsExplainedToThePlayer)
{
    const Testing::TempFolder place;
    place.Write("file", "");
    const std::filesystem::path folder = place.Path() / "file" / "." / "saves";
    const Testing::LogCapture log;
    const FolderClaim claim(folder);
    EXPECT_THAT(log.Warnings(), testing::ElementsAre(AllOf(HasSubstr((place.Path() / "file/saves").string()),
                                                           HasSubstr("Run only one copy at a time"))));
}

} // namespace
} // namespace Kelvo
