// The windows' pictures: a file that is there is shown as it is; one that is missing is reported
// once in the log, and a plain shape of the picture's size stands in for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/gfx/Texture.h"
#include "platform/render/SpriteLibrary.h"
#include "village_ui/WindowPictures.h"

namespace {

std::size_t linesNaming(const std::string& what) {
    const auto lines = platform::logsink::takeNew();
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& l) { return l.find(what) != std::string::npos; }));
}

TEST(WindowPictures, AMissingPictureIsReportedOnceAndAPlainShapeStandsIn) {
    platform::logsink::setEchoToStderr(false);
    platform::logsink::takeNew();
    const std::string icon = "village/icons/no_such_icon.png";
    const std::string thumb = "village/thumbs/no_such_kind.png";
    for (const std::string& path : {icon, thumb}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(village_ui::pictures::use(path), path);
        EXPECT_EQ(linesNaming(path), 0u);  // nothing is read before a window draws it
        const platform::NamedSprite* sprite = platform::SpriteLibrary::find(path);
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->texture, nullptr);
        EXPECT_EQ(sprite->texture->width(), 128);
        EXPECT_EQ(sprite->texture->height(), 128);
        EXPECT_GT(sprite->texture->image().at(64, 64).a, 0.5f);  // a shape in the middle
        EXPECT_EQ(sprite->texture->image().at(0, 127).a, 0.0f);  // and clear around it
        EXPECT_EQ(linesNaming(path), 1u);
        village_ui::pictures::use(path);
        EXPECT_NE(platform::SpriteLibrary::find(path), nullptr);
        EXPECT_EQ(linesNaming(path), 0u);  // said once
    }
}

TEST(WindowPictures, EveryIconHasAPictureWithOrWithoutItsFile) {
    namespace pic = village_ui::pictures;
    platform::logsink::setEchoToStderr(false);
    for (const char* icon : {pic::kGold, pic::kElixir, pic::kDiamond, pic::kBuilder, pic::kStar, pic::kStarEmpty,
                             pic::kShield, pic::kClock}) {
        SCOPED_TRACE(icon);
        const platform::NamedSprite* sprite = platform::SpriteLibrary::find(pic::use(icon));
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->texture, nullptr);  // the file, or the stand-in when there is none yet
        EXPECT_FALSE(sprite->texture->image().empty());
    }
}

}  // namespace
