/*
 * Models branching events as a tree: a list of events, each with steps, each step with variants,
 * and each variant with possible next steps and their probabilities. The types only carry data;
 * children are held by value, so copying a parent copies everything below it. The Boost.Describe
 * list after each type exposes its members by name to generic code.
 */
#pragma once

#include <boost/describe.hpp>

#include <string>
#include <vector>

// The roadside events of the older run mode.
namespace Ember {

// Numbers follow line order, not the suffixes: Start_Skill_1 is 0 and Statue_2 is 4, well before
// Statue_1. Inserting a line shifts every number after it.
enum class ChoiceEventType {
    Start_Skill_1,
    Bonfire_1,
    Tent_1,
    Fairy_1,
    Statue_2,
    Hot_Springs_3,
    Witch_1,
    Witch_2,
    Witch_3,
    Broken_Cart_1,
    Broken_Cart_2,
    Statue_1,
    Fairy_2,
    Hot_Springs_1,
    Hot_Springs_2,
    Cave_1,
    Wounded_Enemy_1,
    Merchant_1,
    Duel_1,
    Duel_2,
    Duel_3,
    Mimic_1,
    Sleeping_Enemy_1
};
// A new enumerator must be added here too; without that the code still compiles, but the
// description does not contain it.
BOOST_DESCRIBE_ENUM(ChoiceEventType, Start_Skill_1, Bonfire_1, Tent_1, Fairy_1, Statue_2, Hot_Springs_3, Witch_1,
                    Witch_2, Witch_3, Broken_Cart_1, Broken_Cart_2, Statue_1, Fairy_2, Hot_Springs_1, Hot_Springs_2,
                    Cave_1, Wounded_Enemy_1, Merchant_1, Duel_1, Duel_2, Duel_3, Mimic_1, Sleeping_Enemy_1)

enum class VariantViewType { Variant, Result, ChooseSkill };
BOOST_DESCRIBE_ENUM(VariantViewType, Variant, Result, ChooseSkill)

struct NextStepModel {
    std::string NextStepId;
    float Probability = 0;
};
BOOST_DESCRIBE_STRUCT(NextStepModel, (), (NextStepId, Probability))

struct EventBehaviourItemModel {
    std::string IconName;
    std::string Text;
    std::string AdditionalText;
};
BOOST_DESCRIBE_STRUCT(EventBehaviourItemModel, (), (IconName, Text, AdditionalText))

struct EventBehaviourVariantModel {
    std::vector<NextStepModel> NextSteps;
    std::string VariantId;
    // Qualified because the field shares its type's name, which would otherwise change meaning
    // inside the class. The braces make Variant the default.
    Ember::VariantViewType VariantViewType{};
    bool IsFinal = false;
    std::string TileText;
    std::string DescriptionText;
    bool IsNeedAnimate = false;
    bool IsPositiveChoice = false;
    std::vector<EventBehaviourItemModel> Items;
};
BOOST_DESCRIBE_STRUCT(EventBehaviourVariantModel, (),
                      (NextSteps, VariantId, VariantViewType, IsFinal, TileText, DescriptionText, IsNeedAnimate,
                       IsPositiveChoice, Items))

struct EventBehaviourStepModel {
    std::string StepId;
    std::string DescriptionText;
    bool ShowOldSkillCard = false;
    std::vector<EventBehaviourVariantModel> Variants;
};
BOOST_DESCRIBE_STRUCT(EventBehaviourStepModel, (), (StepId, DescriptionText, ShowOldSkillCard, Variants))

struct EventBehaviourModel {
    ChoiceEventType Type{};
    std::string HeaderText;
    std::vector<EventBehaviourStepModel> Steps;
};
BOOST_DESCRIBE_STRUCT(EventBehaviourModel, (), (Type, HeaderText, Steps))

struct EventBehavioursModel {
    std::vector<EventBehaviourModel> EventBehaviours;
};
BOOST_DESCRIBE_STRUCT(EventBehavioursModel, (), (EventBehaviours))

} // namespace Ember
