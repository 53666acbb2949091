/*
 * Answers what can be seen, read and tapped by walking the live scene afresh on each call, so
 * nothing is kept in between. Controls, ControlsAt and ControlsLabelled share IsControl as their
 * filter, but only Controls drops what is invisible. ExposedPoint tries probe points with Reaches,
 * and its verdict decides what Controls marks as covered and therefore what ListTappable leaves
 * out. ScrollIntoView moves lists, so points found before it are out of date.
 */
#include "drive/screen.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace {

// Where a control is probed, as fractions of its rectangle: the middle first.
constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

bool IsControl(Ref<PointerTarget> target) {
    // A slider that cannot be dragged only displays progress, so it is no control.
    const bool progressBar = target.As<Slider>() && !target->interactable;
    return target && target->Object().Has<UiRect>() && !target.As<ScrollView>() && !progressBar;
}

bool IsReadable(const Text& text) {
    const SceneObject& object = text.Object();
    return text.IsLive() && !text.text.empty() && (!object.Has<UiRect>() || UiSystem::IsVisible(object));
}

std::string TextOf(const SceneObject& control) {
    std::string joined;
    for (const Ref<Text>& text : control.GetAllInChildren<Text>()) {
        if (IsReadable(*text)) joined += (joined.empty() ? "" : " ") + text->PlainText();
    }
    return joined;
}

bool EndsWithNames(std::string_view path, std::string_view end) {
    // Matches whole names only: "Shop" fits "Buttons/Shop" but not "Buttons/BigShop".
    return path == end || path.ends_with(end.starts_with('/') ? std::string(end) : fmt::format("/{}", end));
}

bool Reaches(Vec2 screenPoint, const PointerTarget& control) {
    // A usable control must itself be the target at the point. For a disabled one the raw hit test
    // is asked instead, and the front hit has to belong to the control's own subtree.
    if (control.IsUsable()) return UiSystem::TargetAt(screenPoint).Get() == &control;
    const auto hits = UiSystem::HitTest(screenPoint);
    return !hits.empty() && hits.front()->IsBelow(control.Object());
}

Vec2 CanvasSize(const UiRect& rect) {
    return rect.WorldBounds().Size() / Canvas::kWorldUnitsPerCanvasUnit;
}

float DrawnFontSize(const Text& text) {
    // A mirrored object has a negative scale, hence the absolute value.
    return text.FittedFontSize() * std::abs(text.Object().WorldScale().y) / Canvas::kWorldUnitsPerCanvasUnit;
}

}  // namespace

std::vector<Screen::Control> Screen::Controls() {
    std::vector<Control> controls;
    for (const Ref<PointerTarget>& target : Scenes::FindAll<PointerTarget>()) {
        const SceneObject& object = target->Object();
        if (!IsControl(target) || !UiSystem::IsVisible(object)) continue;
        // Covered means that no probe point reaches the control, so one that lies wholly outside
        // the viewport counts as covered too.
        controls.push_back({target, PathOf(object), TextOf(object), target->IsUsable(), !ExposedPoint(*target),
                            CanvasSize(*object.Get<UiRect>())});
    }
    return controls;
}

std::vector<Screen::Label> Screen::Labels() {
    std::vector<Label> labels;
    for (const Ref<Text>& text : Scenes::FindAll<Text>()) {
        if (!IsReadable(*text)) continue;
        labels.push_back({PathOf(text->Object()), text->PlainText(), text->Overflows(), DrawnFontSize(*text)});
    }
    return labels;
}

std::string Screen::ListTappable() {
    std::string list;
    for (const Control& control : Controls()) {
        if (control.enabled && !control.covered) list += fmt::format("\n  {} \"{}\"", control.path, control.text);
    }
    return list.empty() ? "Nothing can be tapped." : "These can be tapped:" + list;
}

bool Screen::IsShown(std::string_view pathEnd) {
    return std::ranges::any_of(Scenes::FindAll<UiRect>(), [&](const Ref<UiRect>& rect) {
        const SceneObject& object = rect->Object();
        // Comparing the last name first is cheap and spares most objects the building of a path.
        return pathEnd.ends_with(object.name) && EndsWithNames(object.Path(), pathEnd) && UiSystem::IsVisible(object);
    });
}

std::string Screen::PathOf(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    int number = 1;
    // Only siblings before the object are counted, so three cards become "Card", "Card[2]" and
    // "Card[3]". An object without a parent is numbered among the scene roots.
    for (const SceneObject* sibling : parent ? parent->Children() : Scenes::Roots()) {
        if (sibling == &object) break;
        if (sibling->name == object.name) ++number;
    }
    const std::string name = number == 1 ? object.name : fmt::format("{}[{}]", object.name, number);
    return parent ? PathOf(*parent) + '/' + name : name;
}

std::vector<Ref<PointerTarget>> Screen::ControlsAt(std::string_view pathEnd) {
    // One bracket makes the whole path numbered. "Card/Title" finds the title of every card,
    // whereas in "Card/Title[2]" the plain "Card" means the first card only.
    const bool numbered = pathEnd.find('[') != std::string_view::npos;
    std::vector<Ref<PointerTarget>> found;
    for (const Ref<PointerTarget>& target : Scenes::FindAll<PointerTarget>(Include::Inactive)) {
        const SceneObject& object = target->Object();
        if (IsControl(target) && EndsWithNames(numbered ? PathOf(object) : object.Path(), pathEnd)) {
            found.push_back(target);
        }
    }
    return found;
}

std::vector<Ref<PointerTarget>> Screen::ControlsLabelled(std::string_view text) {
    std::vector<Ref<PointerTarget>> found;
    for (const Ref<Text>& label : Scenes::FindAll<Text>()) {
        const Ref<PointerTarget> target = label->Object().GetInParents<PointerTarget>();
        if (!IsControl(target)) continue;
        // A button with the labels "Buy" and "100" answers to "Buy", to "100" and to "Buy 100".
        // The joined form uses readable labels only.
        if (label->PlainText() == text || TextOf(target->Object()) == text) found.push_back(target);
    }
    return found;
}

std::optional<Vec2> Screen::ExposedPoint(const PointerTarget& control) {
    if (!UiSystem::IsVisible(control.Object())) return std::nullopt;
    const Bounds bounds = control.Get<UiRect>()->WorldBounds();
    // Up to 25 points are tried, starting at the centre, and the first that works is returned. A
    // control whose middle is hidden can thus still be tapped nearer its edge.
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            const Vec2 point = ToViewport(bounds.min + bounds.Size() * Vec2(x, y));
            // The point is checked in viewport fractions, then scaled to the screen for the hit
            // test.
            if (Bounds{{0, 0}, {1, 1}}.Contains(point) && Reaches(point * kScreenSize, control)) return point;
        }
    }
    return std::nullopt;
}

bool Screen::ScrollIntoView(const PointerTarget& control) {
    bool moved = false;
    // Works outwards from the innermost list, so that each outer list centres the control where
    // the inner ones have left it.
    for (Ref<SceneObject> above = control.Object().Parent(); above; above = above->Parent()) {
        const Ref<ScrollView> list = above->Get<ScrollView>();
        if (!list || !list->IsUsable() || !control.Object().ActiveInHierarchy()) continue;
        const float before = list->NormalizedPosition();
        list->SetNormalizedPosition(list->PositionCentering(*control.Get<UiRect>()));
        // The position is read back, since a list may already be where it was asked to go.
        moved |= list->NormalizedPosition() != before;
    }
    return moved;
}

Vec2 Screen::ToViewport(Vec2 worldPoint) {
    // The world origin is the middle of the screen and maps to 0.5; half a screen to the right of
    // it maps to 1.
    return worldPoint / (kScreenSize * Canvas::kWorldUnitsPerCanvasUnit) + 0.5f;
}
