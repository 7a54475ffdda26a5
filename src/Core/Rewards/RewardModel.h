#pragma once

#include "Core/Model/UnitKinds.h"
#include "Core/Rewards/RewardSource.h"
#include "Engine/Data/JsonValue.h"

#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Ember {

class UserData;

enum class RewardType { none = 0, gold = 1, inventory = 3, randomRecipe, fragment, Unit_Keys, Hero_Keys };
BOOST_DESCRIBE_ENUM(RewardType, none, gold, inventory, randomRecipe, fragment, Unit_Keys, Hero_Keys)

/// One thing that the player receives. Rewards never change, so bundles share them. The kinds are in Rewards.h.
class IReward {
public:
    virtual ~IReward() = default;

    virtual RewardType Type() const = 0;
    virtual int Value() const = 0;
    /// Whether a reward window shows it.
    virtual bool IsView() const { return true; }
    virtual void Apply(UserData& user, RewardSource source) const = 0;
    virtual std::string GetVisualNameKey() const { return {}; }
    virtual Ember::Rarity Rarity() const { return {}; }
    /// The name of its sprite.
    virtual std::string GetViewKey() const { return {}; }
    /// How the statistics name it.
    virtual std::string GetStataKey() const { return {}; }
};

using RewardPtr = std::shared_ptr<const IReward>;

/// The key "Type", in exactly that case, chooses an entry's kind. Entries of no kind that files may name are skipped.
void ReadJson(const JsonValue& json, std::vector<RewardPtr>& rewards);

/// A bundle of rewards.
struct RewardModel {
    RewardModel() = default;
    explicit RewardModel(RewardPtr reward) : rewards{std::move(reward)} {}

    std::string id;
    std::vector<RewardPtr> rewards;

    /// Appends a new reward: `bundle.Add<GoldReward>(50)`.
    template <class Kind, class... Args>
    void Add(Args&&... args) {
        rewards.push_back(std::make_shared<Kind>(std::forward<Args>(args)...));
    }

    /// The first reward of that type, or null.
    const IReward* GetRewardByType(RewardType type) const;

    /// The first reward of that class, or null.
    template <class Kind>
    const Kind* GetReward() const {
        for (const RewardPtr& reward : rewards) {
            if (const auto* match = dynamic_cast<const Kind*>(reward.get()))
                return match;
        }
        return nullptr;
    }

    /// Applies every reward; one that fails is logged and skipped. Does not save: RewardController does both.
    void Apply(UserData& user, RewardSource source) const;
};
BOOST_DESCRIBE_STRUCT(RewardModel, (), (id, rewards))

} // namespace Ember
