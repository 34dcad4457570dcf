/*
 * Checks the shipped content in two ways. One test boots the game on it, loads each file as the
 * kind its path implies and validates components in the object trees. The other follows names from
 * the files that the code asks for and expects none to be left over. A new top folder therefore
 * needs a branch in the loader, and a file newly asked for by name needs an entry in the list.
 */
#include "engine/animation/AnimationController.h"
#include "engine/audio/SoundClip.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "game/robustness/ShippedFiles.h"
#include "support/GameRun.h"
#include "ui/BarComps.h"
#include "ui/ButtonComps.h"
#include "ui/CurrencyComps.h"

#include <gmock/gmock.h>

namespace {

using namespace Kelvo;
using namespace Zorva::UI;

/// The code asks for these by name. Every other file has to be named by one that is in use.
const std::array AskedForByName{"settings/Analytics.json",  "settings/Application.json",
                                "settings/Layers.json",     "settings/Physics.json",
                                "settings/Quality.json",    "resources/CustomSceneManager.json",
                                "resources/LoadingUI.json", "resources/ServiceProvider.json"};

// The fold makes one pass over the tree for each component type. Inactive objects are checked too,
// and `nullopt` means no complaint.
template <class... Checked>
void RunCheckers(const Object& root)
{
    const auto check = [](const auto& authored) {
        EXPECT_EQ(authored.CH_Validate(), std::nullopt) << authored.Owner().Path();
    };
    (root.ForEachInChildren<Checked>(check, Inactive::Include), ...);
}

void LoadAsWhatItIs(const std::string& file)
{
    // Sounds and sprites are loaded with their ending and the rest without it. The branch for
    // clips must stay ahead of the plain animation one, which would take them too.
    const std::string path = std::filesystem::path(file).replace_extension();
    if (file.starts_with("scenes/") || file.starts_with("templates/") || file.starts_with("resources/"))
        RunCheckers<ButtonSerialized, BarPointsSerialized, CurrencySpawnerSerialized>(
            Content::LoadTemplate(path).Root());
    else if (file.starts_with("meshes/"))
        LoadAsset<Mesh>(path);
    else if (file.starts_with("animation/") && file.find("/clips/") != std::string::npos)
        LoadAsset<AnimationClip>(path);
    else if (file.starts_with("animation/"))
        LoadAsset<AnimationController>(path);
    else if (file.starts_with("sounds/"))
        LoadAsset<SoundClip>(file);
    else if (file.starts_with("sprites/"))
        LoadAsset<Sprite>(file);
    else
        EXPECT_THAT(file, testing::StartsWith("settings/"));
}

TEST(ShippedContent, EveryFileLoadsAndPassesTheCheckers)
{
    // Booting reads the settings.
    Testing::GameRun run;
    run.options.contentFolders = {Testing::ShippedContent()};
    run.Boot();

    for (const std::string& file : Testing::ShippedFiles())
        EXPECT_NO_THROW(LoadAsWhatItIs(file)) << file;
    EXPECT_THAT(run.log.Warnings(), testing::IsEmpty());
}

TEST(ShippedContent, EveryFileIsInUse)
{
    // Striking files off the full list makes a failure name the ones that nothing uses.
    std::set<std::string> unused = Testing::ShippedFiles();
    for (const char* root : AskedForByName)
        for (const std::string& file : Testing::FilesReachedFrom(root))
            unused.erase(file);
    EXPECT_THAT(unused, testing::IsEmpty());
}

} // namespace
