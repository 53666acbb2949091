// Requests that only look.
#include "drive/program/ops.h"
#include "engine/scene/component.h"
#include "engine/scene/faults.h"
#include "engine/scene/scenes.h"

namespace {

void DescribeUi(Driver& game, const Json& /*request*/, Json& answer) {
    game.Running();
    Json buttons = Json::Array();
    // No control is filtered out here: covered and disabled ones are reported with their flags, so
    // the caller has to read those before it picks one to tap.
    for (const Screen::Control& control : Screen::Controls()) {
        buttons.Push(Json::Object({{"path", control.path},
                                   {"text", control.text},
                                   {"enabled", control.enabled},
                                   {"covered", control.covered},
                                   {"width", control.size.x},
                                   {"height", control.size.y}}));
    }
    Json texts = Json::Array();
    for (const Screen::Label& label : Screen::Labels()) {
        texts.Push(Json::Object({{"path", label.path},
                                 {"text", label.text},
                                 {"overflows", label.overflows},
                                 {"fontSize", label.fontSize}}));
    }
    // Both members are set even when the screen has nothing to list, so the caller gets empty
    // arrays, not missing members.
    answer.Set("buttons", std::move(buttons)).Set("texts", std::move(texts));
}

void DescribeState(Driver& game, const Json& /*request*/, Json& answer) {
    Ops::AddState(game, answer);
}

void DescribeCatalog(Driver& game, const Json& /*request*/, Json& answer) {
    Ops::AddCatalog(game, answer);
}

void Find(Driver& game, const Json& request, Json& answer) {
    game.Running();
    const std::string& className = request.At("component").String();
    Json found = Json::Array();
    // Components on inactive objects are searched too, which is why each match reports `active`.
    for (const Ref<Component>& match : Scenes::FindAll<Component>(Include::Inactive)) {
        Component& component = *match;
        // Every component is fetched and then matched by the class name in the request, as the
        // name is known only at run time. With no match, `found` is an empty array.
        if (!IsOfClass(component, className)) continue;
        found.Push(Json::Object({{"path", Screen::PathOf(component.Object())},
                                 {"class", ClassName(typeid(component))},
                                 {"active", component.Object().ActiveInHierarchy()},
                                 {"x", component.Position().x},
                                 {"y", component.Position().y},
                                 {"fields", Ops::FieldsOf(component)}}));
    }
    answer.Set("found", std::move(found));
}

void TakeLog(Driver& game, const Json& /*request*/, Json& answer) {
    answer.Set("log", Ops::ListOf(game.TakeLog()));
}

// The picture goes to the file that the request names, and nothing is added to the answer.
void Shot(Driver& game, const Json& request, Json& /*answer*/) {
    game.Shot(request.At("file").String());
}

// The handlers share one signature so that the table can hold them side by side; one that has no
// use for a parameter leaves its name commented out.
const Ops::Table kOps({
    {"ui", DescribeUi},
    {"state", DescribeState},
    {"catalog", DescribeCatalog},
    {"find", Find},
    {"log", TakeLog},
    {"shot", Shot},
});

}  // namespace
