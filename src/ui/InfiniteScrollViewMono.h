#pragma once

#include "engine/canvas/ScrollView.h"
#include "engine/canvas/VerticalLayout.h"

#include <functional>
#include <unordered_map>

namespace Zorva::UI {

struct InfiniteScrollViewSettings
{
    /// The way in which indices grow.
    enum class Direction
    {
        TopToBottom,
        BottomToTop
    };
    using CreateNewItemDelegate = std::function<Kelvo::Object&(int idx)>;
    /// It must destroy the item, deactivate it or take it out of the list's content.
    using DestroyItemDelegate = std::function<void(Kelvo::Object& item, int idx)>;

    InfiniteScrollViewSettings(int firstItemIdx, int numberOfLiveItems, int numberOfItems, Direction direction,
                               CreateNewItemDelegate createNewItemDelegate, DestroyItemDelegate destroyItemDelegate);

    int firstItemIdx;
    int numberOfLiveItems;
    /// Indices run from 1 to this.
    int numberOfItems;
    CreateNewItemDelegate createNewItemDelegate;
    DestroyItemDelegate destroyItemDelegate;
    /// Beyond these scroll positions the list is extended at that end.
    float infiniteScrollTopThreshold = 0.7f;
    float infiniteScrollBottomThreshold = 0.3f;
    /// At each end.
    int nMaxItemGenerationPerFrame = 10;
    Direction direction;
};

/// Shows a long list through a few objects: as the view nears one end, it makes an item there and disposes of one at
/// the other. It rests during a drag, and until `Setup`.
class InfiniteScrollViewMono : public Kelvo::Behaviour
{
public:
    void Setup(InfiniteScrollViewSettings newSettings);

    Kelvo::Object& CreateItem(int idx, bool addToTop);
    /// Returns the item's index.
    int DestroyItem(Kelvo::Object& item);

    void VerticalLayoutUpdate();

    /// Its content needs a `VerticalLayout`.
    Kelvo::Ref<Kelvo::ScrollView> scrollRect;
    Kelvo::Ref<Kelvo::VerticalLayout> verticalLayoutGroup;
    std::unordered_map<Kelvo::Ref<Kelvo::Object>, int> itemIdxMap;
    /// From the top down.
    std::vector<Kelvo::Ref<Kelvo::Object>> items;
    std::optional<InfiniteScrollViewSettings> settings;

private:
    void OnContentLoaded() override;
    void OnFrame() override;

    const InfiniteScrollViewSettings& Settings() const { return Require(settings, "The list's settings"); }
    bool GrowsUpwards() const { return Settings().direction == InfiniteScrollViewSettings::Direction::BottomToTop; }
    int IndexOf(Kelvo::Ref<Kelvo::Object> item) const;
    float HiddenHeight() const;

    /// False when there is no need or no further item.
    bool Extend(bool atTop);
};
BOOST_DESCRIBE_STRUCT(InfiniteScrollViewMono, (), (scrollRect))

} // namespace Zorva::UI
