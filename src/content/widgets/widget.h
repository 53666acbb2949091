#pragma once

#include <string>

#include "engine/ui/layout.h"
#include "engine/ui/ui_rect.h"

// Points of the parent's rectangle.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

// What a label says: `Tr("Menu_Play")` is translated, a plain string stands as it is. A label that the rules fill gets
// a plain string, or the translation would overwrite it.
struct Caption {
    Caption(const char* literal = "") : text(literal) {}
    Caption(std::string literal) : text(std::move(literal)) {}

    std::string text;
    bool isKey = false;
};
Caption Tr(std::string key);

void PlaceRect(UiRect& rect, Vec2 anchor, Vec2 offset);
void StretchRect(UiRect& rect, Padding margin);

struct NoParts {};

// What the kit hands back: the main component T of a new UI object, its named parts, and chainable placement. It can
// be passed as a parent, and assigned to a Ref of T, of UiRect or of SceneObject.
//
//     panel.claimButton = SolidButton(popUp.body, "Claim", Tr("Generic.Claim")).At(Anchor::Bottom, 0, 120);
template <class T, class Parts = NoParts>
class Widget : public Parts {
public:
    explicit Widget(T& main, Parts parts = {}) : Parts(std::move(parts)), main(&main) {}

    T* operator->() const { return main; }
    T& operator*() const { return *main; }
    SceneObject& Object() const { return main->Object(); }
    UiRect& Rect() const { return *Object().template Get<UiRect>(); }

    operator SceneObject&() const { return Object(); }
    operator Ref<SceneObject>() const { return Object(); }
    operator Ref<UiRect>() const { return Rect(); }
    template <class Base>
    requires(std::is_base_of_v<Base, T> && !std::is_same_v<Base, UiRect>) operator Ref<Base>() const {
        return static_cast<Base*>(main);
    }

    // Puts its centre at an offset from a point of the parent (y up).
    Widget At(Vec2 anchor, float x = 0, float y = 0) const {
        PlaceRect(Rect(), anchor, {x, y});
        return *this;
    }
    Widget At(float x, float y) const { return At(Anchor::Center, x, y); }
    // Makes `At` place this point of it instead of its centre.
    Widget Pivot(Vec2 pivot) const {
        Rect().SetPivot(pivot);
        return *this;
    }
    Widget Size(float width, float height) const {
        Rect().SetSize({width, height});
        return *this;
    }
    // Stretches it over the parent.
    Widget Fill(float margin = 0) const { return Fill({margin, margin, margin, margin}); }
    Widget Fill(Padding margin) const {
        StretchRect(Rect(), margin);
        return *this;
    }
    // Lets it take the spare room of its row or column.
    Widget Flexible(float share = 1) const {
        Object().template GetOrAdd<LayoutElement>().flexible = share;
        return *this;
    }
    Widget Hidden() const {
        Object().SetActive(false);
        return *this;
    }

    template <class Owner, class Handler>
    Widget OnClick(Owner& owner, Handler handler) const {
        main->OnClick.Add(&owner, handler);
        return *this;
    }

    // Adds another component to its object.
    template <class Other>
    Other& Add() const {
        return Object().template Add<Other>();
    }

private:
    T* main;
};

// An empty rectangle.
Widget<UiRect> Box(SceneObject& parent, std::string name);
// Gives the root of a UI template its rectangle.
Widget<UiRect> AsBox(SceneObject& object);
