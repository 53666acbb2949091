#include "core/singleton.h"

#include "engine/engine.h"

bool AreSingletonsAnswering() {
    return !Engine::IsQuitting();
}
