// Requests that prepare the save and the clock, and start the game.
#include "drive/program/ops.h"

namespace {

void SetKey(Driver& game, const Json& request, Json& /*answer*/) {
    const std::string& key = request.At("key").String();
    // The name of the field picks the saved type, so {"float": 5} and {"int": 5} are saved
    // differently. The first one present, in this order, is taken.
    if (request.Has("int")) return game.Set(key, request["int"].Int());
    if (request.Has("float")) return game.Set(key, request["float"].Float());
    if (request.Has("string")) return game.Set(key, request["string"].String());
    request.Reject("expected \"int\", \"float\" or \"string\"");
}

void DeleteKey(Driver& /*game*/, const Json& request, Json& /*answer*/) {
    Save::Delete(request.At("key").String());
}

void ListKeys(Driver& /*game*/, const Json& request, Json& answer) {
    Json keys = Json::Object();
    for (const auto& [key, value] : Save::Entries(request["prefix"].String(""))) {
        // An entry holds one of several types, and the generic lambda makes the Json from
        // whichever it is.
        keys.Set(key, std::visit([](const auto& typed) { return Json(typed); }, value));
    }
    answer.Set("keys", std::move(keys));
}

// The time is set before it is advanced, so one request can do both. The answer is written last
// and tells the time after the changes; a request with no fields just reads the clock.
void SetClock(Driver& game, const Json& request, Json& answer) {
    if (request.Has("utc")) {
        const auto time = DateTime::FromIsoText(request["utc"].String());
        if (!time) request["utc"].Reject("expected an ISO 8601 date");
        // A text read as local time is converted first, while other kinds are taken as they stand.
        game.clock.SetTrueUtc(time->kind == DateTime::Kind::Local ? time->ToUtc() : *time);
    }
    if (request.Has("advance")) game.clock.Advance(TimeSpan::FromSeconds(request["advance"].Double()));
    if (request.Has("device_offset")) {
        game.clock.SetDeviceOffset(TimeSpan::FromSeconds(request["device_offset"].Double()));
    }
    if (request.Has("zone")) game.clock.SetZone(request["zone"].Int());
    if (request.Has("server")) game.network.timeServerAnswers = request["server"].Bool();
    answer.Set("utc", game.clock.TrueUtc().ToIsoText());
}

void Launch(Driver& game, const Json& request, Json& /*answer*/) {
    // Set before the launch, and to false when left out, so an earlier launch's choice does not
    // carry over.
    game.developer = request["developer"].Bool(false);
    game.Launch();
}

const Ops::Table kOps({
    {"set", SetKey},
    {"delete", DeleteKey},
    {"keys", ListKeys},
    {"clock", SetClock},
    {"launch", Launch},
});

}  // namespace
