// Requests that do what a player does.
#include "drive/program/ops.h"

namespace {

void Step(Driver& game, const Json& request, Json& /*answer*/) {
    // "frames" is looked at first, so a request that has both steps by frames and its "seconds"
    // are ignored.
    if (request.Has("frames")) return game.StepFrames(request["frames"].Int());
    game.Step(request.At("seconds").Float());
}

void Touch(Driver& game, const Json& request, Json& /*answer*/) {
    game.Touch({request.At("x").Float(), request.At("y").Float()});
}

void Release(Driver& game, const Json& /*request*/, Json& /*answer*/) {
    game.Release();
}

void Tap(Driver& game, const Json& request, Json& /*answer*/) {
    // A visible text goes before a path when the request has both.
    if (request.Has("text")) return game.TapText(request["text"].String());
    game.TapPath(request.At("path").String());
}

void Type(Driver& game, const Json& request, Json& /*answer*/) {
    game.Type(request.At("text").String());
}

void SendAppEvent(Driver& game, const Json& request, Json& /*answer*/) {
    const Json& event = request.At("event");
    // The words are compared exactly, so "Pause" is rejected like any unknown word.
    if (event.String() == "pause") return game.Pause();
    if (event.String() == "resume") return game.Resume();
    event.Reject("expected \"pause\" or \"resume\"");
}

// Constructing this constant is what registers the ops, and no code has to call it by name.
const Ops::Table kOps({
    {"step", Step},
    {"touch", Touch},
    {"release", Release},
    {"tap", Tap},
    {"type", Type},
    {"app", SendAppEvent},
});

}  // namespace
