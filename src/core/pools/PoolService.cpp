/*
 * Lends out scene instances from one pool per template and takes them back. Get marks the template
 * as used, creates its pool if there is none, and lets HandOut file a loan under the instance's
 * slot, so that Release later needs neither template nor type. Release takes the loan out and
 * settles it at once, or leaves it to a component on the root node. Scene loads drop the pools
 * that have stayed idle.
 */
#include "core/pools/PoolService.h"

#include "core/pools/UIPooledImage.h"
#include "engine/base/Lists.h"
#include "engine/base/Static.h"
#include "engine/scene/World.h"

#include <unordered_map>

struct PoolService::State {
    static constexpr int ClearAfterIdleRounds = 2;

    struct TemplatePool {
        std::unique_ptr<IPoolHandle> Handle;
        bool UsedSinceClear = false;
        int IdleRounds = 0;
    };

    struct Loan {
        Ref<Component> Instance;
        // Not owned. It stays valid because ClearIdle keeps a pool that has instances out or a
        // deferred loan.
        IPoolHandle* Handle = nullptr;

        void GiveBack() const
        {
            if (auto* image = dynamic_cast<UIPooledImage*>(Instance.Get()))
                image->Image().SetSprite(nullptr);
            if (Instance)
                Handle->Release(*Instance);
        }
    };

    Loan* LoanOf(Ref<Component> instance)
    {
        const std::size_t slot = instance.Id().Slot;
        // The slot only finds the entry, which must also name this very instance.
        return instance && slot < Owners.size() && Owners[slot].Instance == instance ? &Owners[slot] : nullptr;
    }

    // Counts one check of the pool, and says whether it has now been idle for long enough.
    bool IsDueForClearing(TemplatePool& pool) const
    {
        const bool busy = !pool.Handle->IsIdle() ||
                          AnyOf(Deferred, [&](const Loan& loan) { return loan.Handle == pool.Handle.get(); });
        // A busy check leaves UsedSinceClear set, so the first idle check after it only lowers the
        // flag. After a use with nothing left out, three checks give 0, 1 and 2, and the third one
        // clears.
        pool.IdleRounds = busy || std::exchange(pool.UsedSinceClear, false) ? 0 : pool.IdleRounds + 1;
        return pool.IdleRounds >= ClearAfterIdleRounds;
    }

    std::unordered_map<Ref<const Template>, TemplatePool> Pools;
    std::vector<Loan> Owners; // by the instance's slot, so that handing out allocates nothing
    std::vector<Loan> Deferred;
    Ref<Node> Root;
};

class PoolService::DeferredReleaser final : public Component {
    void LateUpdate() override
    {
        // The list is emptied before the loop, so a release put off meanwhile waits for the next
        // LateUpdate and does not disturb this one.
        for (const State::Loan& loan : std::exchange(Static<State>().Deferred, {}))
            loan.GiveBack();
    }
};

Node& PoolService::Root()
{
    Ref<Node>& root = Static<State>().Root;
    if (!root) {
        root = World::Root().CreateChild("Pools");
        root->Add<DeferredReleaser>();
    }
    return *root;
}

std::unique_ptr<PoolService::IPoolHandle>& PoolService::MarkUsed(const Template& source)
{
    State::TemplatePool& pool = Static<State>().Pools[source];
    pool.UsedSinceClear = true;
    return pool.Handle;
}

void PoolService::HandOut(Component& instance, const Template& source, IPoolHandle& handle, Node& parent)
{
    Node& node = instance.GetNode();
    node.SetParent(parent);
    node.SetLocalPosition({0, 0});
    node.SetRotation(0);
    node.SetScale(1);
    node.SetName(source.Name());

    std::vector<State::Loan>& owners = Static<State>().Owners;
    const std::size_t slot = instance.Identity().Slot;
    owners.resize(std::max(owners.size(), slot + 1));
    owners[slot] = {instance, &handle};
}

void PoolService::Release(Ref<Component> instance)
{
    State& state = Static<State>();
    State::Loan* open = state.LoanOf(instance);
    if (!open)
        return;
    // Emptying the entry first makes a second Release of the same instance do nothing, even while
    // the first is still deferred.
    const State::Loan loan = std::exchange(*open, {});
    if (instance->GetNode().Parent()->IsActiveInHierarchy())
        loan.GiveBack();
    else
        state.Deferred.push_back(loan);
}

bool PoolService::IsPooledInstance(Ref<Component> instance)
{
    return Static<State>().LoanOf(instance) != nullptr;
}

int PoolService::HandedOutCount()
{
    const std::vector<State::Loan>& owners = Static<State>().Owners;
    return static_cast<int>(std::count_if(owners.begin(), owners.end(), [](const auto& loan) { return loan.Handle; }));
}

void PoolService::ForgetDestroyed()
{
    State& state = Static<State>();
    for (State::Loan& loan : state.Owners)
        if (!loan.Instance)
            loan = {};
    for (auto& [source, pool] : state.Pools)
        pool.Handle->ForgetDestroyed();
}

// Needs ForgetDestroyed before it, since a destroyed instance still on a pool's list makes the
// pool look busy.
void PoolService::ClearIdle()
{
    State& state = Static<State>();
    for (auto entry = state.Pools.begin(); entry != state.Pools.end();) {
        if (state.IsDueForClearing(entry->second)) {
            // Dropping the pool alone would leave its idle nodes in the scene.
            entry->second.Handle->Clear();
            entry = state.Pools.erase(entry);
        } else {
            ++entry;
        }
    }
}
