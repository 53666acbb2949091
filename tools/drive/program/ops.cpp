/*
 * Gathers request handlers and extra answer fields from other files and turns a request line into
 * a JSON answer. Objects at namespace scope fill one shared registry as they are constructed,
 * before requests arrive. Answer then finds the handler by "op" and turns a std::exception into an
 * error answer, while the field functions run the registered callbacks on the object being built.
 */
#include "drive/program/ops.h"

#include <map>

#include "engine/math/numbers.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"

namespace {

struct Registry {
    std::map<std::string, Ops::Handler> handlers;
    std::vector<void (*)(Json&)> stateFields;
    std::vector<void (*)(Json&)> catalogFields;
    std::vector<void (*)(Component&, Json&)> componentFields;
};

// The static is built on first use, so other files can register during static initialisation,
// whichever file is initialised first.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Ops::Table::Table(const std::vector<std::pair<std::string, Handler>>& ops) {
    // insert keeps an entry that is already there, so when two tables name the same op, the first
    // one registered stays.
    TheRegistry().handlers.insert(ops.begin(), ops.end());
}

Ops::StateFields::StateFields(void (*add)(Json&)) {
    TheRegistry().stateFields.push_back(add);
}

Ops::CatalogFields::CatalogFields(void (*add)(Json&)) {
    TheRegistry().catalogFields.push_back(add);
}

Ops::ComponentFields::ComponentFields(void (*add)(Component&, Json&)) {
    TheRegistry().componentFields.push_back(add);
}

Json Ops::Answer(Driver& game, const std::string& requestLine) {
    try {
        const Json request = Json::Parse(requestLine, "request");
        const std::string& op = request.At("op").String();
        const auto handler = TheRegistry().handlers.find(op);
        if (handler == TheRegistry().handlers.end()) throw DriverError("There is no op \"" + op + '"');
        Json answer = Json::Object({{"ok", true}});
        // If the handler throws, this half-filled answer is dropped, but what it already did to
        // the game stays done.
        handler->second(game, request, answer);
        return answer;
    } catch (const std::exception& error) {
        return Json::Object({{"ok", false}, {"error", error.what()}});
    }
}

void Ops::AddState(Driver& game, Json& answer) {
    game.Running();
    answer.Set("scene", Scenes::ActiveName());
    answer.Set("timeScale", Time::Scale());
    answer.Set("frame", Time::Frame());
    answer.Set("objects", Scenes::ObjectCount());
    answer.Set("faults", Count(game.FaultLines()));
    answer.Set("missingTexts", ListOf(game.MissingTexts()));
    for (const auto add : TheRegistry().stateFields) add(answer);
}

void Ops::AddCatalog(Driver& game, Json& answer) {
    game.Running();
    for (const auto add : TheRegistry().catalogFields) add(answer);
}

Json Ops::FieldsOf(Component& component) {
    Json fields = Json::Object();
    for (const auto add : TheRegistry().componentFields) add(component, fields);
    return fields;
}
