#include "core/pool/object_pooler.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <deque>
#include <unordered_map>

#include "core/pool/pool_timers.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "engine/render/particle_system.h"
#include "engine/scene/running_routine.h"

namespace {

// Whether an object and everything below it only burst particles in the world, beside their pool's timer.
bool IsOnlyBursts(const SceneObject& object) {
    for (Component* component : object.Components()) {
        if (ComponentQuery::For<ParticleDestroy>().Match(*component)) continue;
        auto* system = static_cast<ParticleSystem*>(ComponentQuery::For<ParticleSystem>().Match(*component));
        if (!system || !system->OnlyBursts()) return false;
    }
    return std::ranges::all_of(object.Children(), [](const SceneObject* child) { return IsOnlyBursts(*child); });
}

}  // namespace

// The members of one tag. Hands out the free one that joined first.
class ObjectPooler::Pool {
public:
    struct Seat {
        Pool* pool;
        int index;
    };

    // One pooled object. It has a seat in every pool that it was ever returned to.
    struct Member {
        Ref<SceneObject> object;
        bool inUse = false;
        std::vector<Seat> seats;

        void Release() {
            inUse = false;
            for (Seat seat : seats) seat.pool->Offer(seat.index);
        }
    };

    Pool(std::string tag, std::vector<Template> templates, int size)
        : tag(std::move(tag)), templates(std::move(templates)), size(size) {}

    int MemberCount() const { return Count(members); }

    void Admit(Member& member) {
        if (std::ranges::any_of(member.seats, [this](Seat seat) { return seat.pool == this; })) return;
        member.seats.push_back({this, Count(members)});
        members.push_back(&member);
        offered.resize((members.size() + kWordBits - 1) / kWordBits);
    }

    Member* TakeFree() {
        for (; firstOffered < offered.size(); ++firstOffered) {
            std::uint64_t& word = offered[firstOffered];
            while (word != 0) {
                const int index = static_cast<int>(firstOffered * kWordBits) + std::countr_zero(word);
                word &= word - 1;  // the lowest bit, which is that index
                // Since it was offered, another of its pools may have handed it out, or somebody may have destroyed it.
                Member* member = members[index];
                if (!member->inUse && member->object && !member->object->IsBeingDestroyed()) return member;
            }
        }
        return nullptr;
    }

    const std::string tag;
    const std::vector<Template> templates;
    const int size;

    // The copy that shows every burst of an effect made only of bursts, once one was asked for.
    Ref<SceneObject> burster;
    std::vector<Ref<ParticleSystem>> bursts;  // its systems
    bool onlyBursts = true;                   // until a copy shows otherwise

private:
    static constexpr std::size_t kWordBits = 64;

    void Offer(int index) {
        const std::size_t word = static_cast<std::size_t>(index) / kWordBits;
        offered[word] |= std::uint64_t{1} << (index % kWordBits);
        firstOffered = std::min(firstOffered, word);
    }

    std::vector<Member*> members;
    // A bit for each member offered since it was last taken, so that the first that joined is found a word at a time.
    std::vector<std::uint64_t> offered;
    std::size_t firstOffered = 0;  // no word before it has a bit
};

// Timers that began in one frame with the same time and with no other routine started among them. Each would have
// resumed right after the one before, so one routine returns them all, in the order in which they began.
struct ObjectPooler::Returns {
    std::int64_t frame = 0;
    float seconds = 0;
    std::uint64_t routinesStarted = 0;                                   // counted just after its own routine started
    std::vector<std::pair<Ref<ParticleDestroy>, std::uint32_t>> timers;  // each with its activation
};

struct ObjectPooler::Stock {
    std::deque<Pool> pools;
    std::unordered_map<std::string_view, Pool*> byTag;
    std::unordered_map<std::string_view, Pool*> byTemplateName;
    // The pools asked for lately, newest first: the plane asks for its bullet and its muzzle flash by turns.
    std::array<Pool*, 4> recent{};
    const std::pair<const std::string_view, Pool*>* lastRecipe = nullptr;

    std::deque<Pool::Member> members;
    std::unordered_map<const SceneObject*, Pool::Member*> byObject;

    std::shared_ptr<Returns> lastReturns;  // which timers that begin now may join

    Pool::Member& MemberFor(SceneObject& object) {
        Pool::Member*& member = byObject[&object];
        // A new object may lie at the address of a destroyed one.
        if (!member || !member->object) member = &members.emplace_back(Pool::Member{object, false, {}});
        return *member;
    }
};

ObjectPooler::ObjectPooler() : stock(std::make_unique<Stock>()) {}

ObjectPooler::~ObjectPooler() = default;

void ObjectPooler::AddPool(std::string tag, Template recipe, int size) {
    AddPool(std::move(tag), std::vector{std::move(recipe)}, size);
}

void ObjectPooler::AddPool(std::string tag, std::vector<Template> templates, int size) {
    if (HasPool(tag)) throw std::logic_error("There are two pools with the tag " + tag);
    Pool& pool = stock->pools.emplace_back(std::move(tag), std::move(templates), size);
    stock->byTag.emplace(pool.tag, &pool);
    for (const Template& recipe : pool.templates) stock->byTemplateName.emplace(recipe.name, &pool);
}

bool ObjectPooler::HasPool(std::string_view tag) const {
    return stock->byTag.contains(tag);
}

std::vector<std::string> ObjectPooler::Tags() const {
    std::vector<std::string> tags;
    for (const Pool& pool : stock->pools) tags.push_back(pool.tag);
    return tags;
}

void ObjectPooler::OnStarted() {
    for (Pool& pool : stock->pools) Fill(pool);
}

Ref<SceneObject> ObjectPooler::SpawnFromPool(std::string_view tag, Vec3 position, Quat rotation) {
    Pool* pool = Find(tag);
    if (!pool) return {};
    return HandOut(*pool, position, rotation);
}

Ref<SceneObject> ObjectPooler::SpawnFromPool(const Template& recipe, Vec3 position, Quat rotation) {
    return HandOut(PoolOf(recipe), position, rotation);
}

void ObjectPooler::PlayBurst(const Template& recipe, Vec3 position) {
    PlayBurst(PoolOf(recipe), position);
}

void ObjectPooler::PlayBurst(std::string_view tag, Vec3 position) {
    if (Pool* pool = Find(tag)) PlayBurst(*pool, position);
}

void ObjectPooler::PlayBurst(Pool& pool, Vec3 position) {
    // One copy can show only one look: an effect of several keeps a copy per hit, each of a look drawn at random.
    if (!pool.onlyBursts || pool.templates.size() > 1) {
        HandOut(pool, position, {});
        return;
    }
    if (pool.burster && pool.burster->ActiveSelf() && !pool.burster->IsBeingDestroyed()) {
        const Vec2 shift = position.Flat() - pool.burster->Position().Flat();
        for (const Ref<ParticleSystem>& system : pool.bursts)
            if (system) system->BurstShifted(shift);
        return;
    }
    if (!pool.burster || pool.burster->IsBeingDestroyed()) {
        // A copy of its own, outside the pool, which its timer must not send back there.
        SceneObject& copy = InstantiateInactive(pool.templates.front(), Object());
        copy.name = pool.tag + "_bursts";
        pool.onlyBursts = IsOnlyBursts(copy);
        if (!pool.onlyBursts) {
            copy.Destroy();
            HandOut(pool, position, {});
            return;
        }
        if (auto timer = copy.Get<ParticleDestroy>()) timer->SetEnabled(false);
        pool.burster = copy;
        pool.bursts = copy.GetAllInChildren<ParticleSystem>(Include::Inactive);
    }
    // Showing it bursts once where it is.
    pool.burster->SetPosition(position);
    pool.burster->SetActive(true);
}

void ObjectPooler::ReturnToPool(std::string_view tag, SceneObject& objectToReturn) {
    Pool* pool = Find(tag);
    if (!pool) {
        objectToReturn.Destroy();
        return;
    }
    if (pool->burster.Get() == &objectToReturn) {  // it stays out, and only its bursts end
        for (const Ref<ParticleSystem>& system : pool->bursts)
            if (system) system->Clear();
        return;
    }
    int life = objectToReturn.Life();
    objectToReturn.SetActive(false);
    if (objectToReturn.Life() != life) return;  // its own callbacks returned it, and it is out again already

    Pool::Member& member = stock->MemberFor(objectToReturn);
    pool->Admit(member);
    member.Release();
}

void ObjectPooler::ReturnLater(ParticleDestroy& timer, std::uint32_t activation) {
    std::shared_ptr<Returns>& returns = stock->lastReturns;
    if (!returns || returns->frame != Time::Frame() || returns->seconds != timer.dieTime ||
        returns->routinesStarted != RunningRoutine::StartedCount()) {
        returns = std::make_shared<Returns>();
        returns->frame = Time::Frame();
        returns->seconds = timer.dieTime;
        Start(ReturnTogether(returns));
        returns->routinesStarted = RunningRoutine::StartedCount();
    }
    returns->timers.emplace_back(timer, activation);
}

Routine ObjectPooler::ReturnTogether(std::shared_ptr<Returns> returns) {
    co_await Seconds(returns->seconds);
    for (std::size_t i = 0; i < returns->timers.size(); ++i) {
        const auto& [timer, activation] = returns->timers[i];
        if (timer && timer->OnSince(activation)) ReturnToPool(timer->particleName, timer->Object());
    }
}

ObjectPooler::Pool& ObjectPooler::PoolOf(const Template& recipe) const {
    // The same spark tends to come many times in a row.
    if (stock->lastRecipe && stock->lastRecipe->first == recipe.name) return *stock->lastRecipe->second;
    auto found = stock->byTemplateName.find(recipe.name);
    if (found == stock->byTemplateName.end()) throw std::logic_error("No pool holds the template " + recipe.name);
    stock->lastRecipe = &*found;
    return *found->second;
}

ObjectPooler::Pool* ObjectPooler::Find(std::string_view tag) const {
    // The same few tags tend to come many times in a row.
    std::array<Pool*, 4>& recent = stock->recent;
    for (Pool* pool : recent) {
        if (pool && pool->tag == tag) return pool;
    }
    auto found = stock->byTag.find(tag);
    if (found == stock->byTag.end()) {
        Log::Warning("Pool with tag {} doesn't exist.", tag);
        return nullptr;
    }
    std::shift_right(recent.begin(), recent.end(), 1);
    return recent.front() = found->second;
}

void ObjectPooler::Fill(Pool& pool) {
    while (pool.MemberCount() < pool.size) AddCopy(pool, pool.MemberCount());
}

void ObjectPooler::AddCopy(Pool& pool, int number) {
    const Template& recipe = pool.templates.size() == 1 ? pool.templates.front() : Random().Pick(pool.templates);
    SceneObject& copy = InstantiateInactive(recipe, Object());
    copy.name = fmt::format("{}_{}", pool.tag, number);

    Pool::Member& member = stock->MemberFor(copy);
    pool.Admit(member);
    member.Release();
}

SceneObject& ObjectPooler::HandOut(Pool& pool, Vec3 position, Quat rotation) {
    Fill(pool);
    Pool::Member* member = pool.TakeFree();
    if (!member) {
        AddCopy(pool, pool.MemberCount() + 1);
        member = pool.TakeFree();
    }
    member->inUse = true;

    SceneObject& object = *member->object;
    object.BeginLife();
    object.SetActive(true);
    object.SetPosition(position);
    object.SetRotation(rotation);
    return object;
}
