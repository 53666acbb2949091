#pragma once

#include <string>
#include <utility>
#include <vector>

#include "drive/driver.h"
#include "engine/storage/json.h"

class Component;

// The requests of `serve`. Any file of this folder adds its own, by defining one of these at namespace scope:
//
//     const Ops::Table kOps({{"card", GiveCard}, {"boss", BringBoss}});
namespace Ops {

// Adds its fields to `answer`, or throws.
using Handler = void (*)(Driver& game, const Json& request, Json& answer);

struct Table {
    explicit Table(const std::vector<std::pair<std::string, Handler>>& ops);
};

// More fields for the answer to `state`. Asked only while the game is running.
struct StateFields {
    explicit StateFields(void (*add)(Json& state));
};

// More `fields` for the components that `find` lists.
struct ComponentFields {
    explicit ComponentFields(void (*add)(Component& component, Json& fields));
};

// More lists for the answer to `catalog`. Asked only while the game is running.
struct CatalogFields {
    explicit CatalogFields(void (*add)(Json& catalog));
};

Json Answer(Driver& game, const std::string& requestLine);  // never throws
void AddState(Driver& game, Json& answer);
void AddCatalog(Driver& game, Json& answer);
Json FieldsOf(Component& component);

template <class Values>
Json ListOf(const Values& values) {
    return Json::Array({values.begin(), values.end()});
}

}  // namespace Ops
