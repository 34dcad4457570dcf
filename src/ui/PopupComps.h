#pragma once

#include "bridge/SerializedComponent.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "ui/ButtonMono.h"

namespace Zorva::UI {

/// A window in the stack of popups, where only the newest is active. Its entity needs a `UIStateComp` too.
struct PopupComp : Ecs::IComponent
{
    /// A start-up hook that empties the stack and installs the pool hooks that keep it.
    static void Init();

    void OnContentLoaded(const Kelvo::Object& owner);
    bool IsOnTop() const { return !stack.empty() && stack.back() == popupIdx; }

    static inline int popupCounter = 0;
    static inline int popupStartingSortingOrder = 10;

    /// Its sorting order is set from the popup's index.
    Kelvo::Ref<Kelvo::Canvas> canvas;
    Kelvo::Ref<Kelvo::PointerReceiver> graphicRaycaster;
    /// Optional.
    Kelvo::Ref<ButtonMono> closeButton;
    /// One above the popup that was on top when this one opened.
    int popupIdx = 0;

private:
    static void Assign(PopupComp& slot, PopupComp value);
    static void Reset(PopupComp& popup);

    /// The indices of the living popups, rising. One that closes out of turn leaves a gap.
    static inline std::vector<int> stack;
};
BOOST_DESCRIBE_STRUCT(PopupComp, (), (canvas, graphicRaycaster, closeButton))
using PopupSerialized = EcsKelvo::SerializedComponent<PopupComp>;

struct PopupAnimationComp : Ecs::IComponent
{
    void OnContentLoaded(const Kelvo::Object& owner);

    Kelvo::Ref<Kelvo::Animator> animator;
    std::string revealAnimation;
    /// Empty to close at once.
    std::string hideAnimation;
};
BOOST_DESCRIBE_STRUCT(PopupAnimationComp, (), (animator, revealAnimation, hideAnimation))

class PopupAnimationSerialized : public EcsKelvo::SerializedComponent<PopupAnimationComp>
{
public:
    PopupAnimationComp GetComponent() override;
};
BOOST_DESCRIBE_STRUCT(PopupAnimationSerialized, (EcsKelvo::SerializedComponent<PopupAnimationComp>), ())

} // namespace Zorva::UI
