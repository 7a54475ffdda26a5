/*
 * Declares plain records, each joining a fixed Kind and its own data to a set of common fields.
 * The Boost.Describe line after a record lists its base and members for code that walks them by
 * name, so the struct and its list must change together. A member left out of the list still
 * compiles but stays invisible to such code. The receipt verdict at the end stands apart, with
 * neither a Kind nor a description.
 */
#pragma once

#include "Core/Statistic/BaseStatisticEvent.h"

// Records that the statistics server accepts and the game does not send.
namespace Ember {

/// A purchase for real money.
struct StatisticEventRealPurchase final : StatisticEvent<StatisticEventRealPurchase> {
    // The first string repeats the type's name and the second is a separate short name, so
    // renaming the struct does not change either.
    static constexpr StatisticEventKind Kind{"StatisticEventRealPurchase", "realpurchase"};

    std::string goods_id;
    std::string internal_id;
    // A float holds about seven significant digits, so an amount such as 0.99 is stored as the
    // nearest value and should not be compared for equality.
    float value = 0;
    std::string currency;
    int received_cash = 0;
    int statistic_price = 0;
};
// The described names are the members' own spellings, so renaming a member here also changes the
// name that a walker of the description sees.
BOOST_DESCRIBE_STRUCT(StatisticEventRealPurchase, (FirstCommonFields),
                      (goods_id, internal_id, value, currency, received_cash, statistic_price))

/// A store receipt to be checked.
struct StatisticEventValidatePurchase final : StatisticEvent<StatisticEventValidatePurchase> {
    static constexpr StatisticEventKind Kind{"StatisticEventValidatePurchase", "validate"};

    std::string goods_id;
    std::string internal_id;
    float value = 0;
    std::string currency;
    int received_cash = 0;
    // From here the record goes beyond the real purchase, with the receipt, its state and several
    // identifiers, all empty until filled in.
    std::string validate_state;
    std::string receipt;
    std::string adid;
    std::string gps_adid;
    int api_level = 0;
    std::string stripe_id;
    int statistic_price = 0;
};
BOOST_DESCRIBE_STRUCT(StatisticEventValidatePurchase, (FirstCommonFields),
                      (goods_id, internal_id, value, currency, received_cash, validate_state, receipt, adid, gps_adid,
                       api_level, stripe_id, statistic_price))

/// A granted reward.
struct StatisticEventReward final : StatisticEvent<StatisticEventReward> {
    static constexpr StatisticEventKind Kind{"StatisticEventReward", "reward"};

    std::string source1;
    std::string source2;
    std::string entity;
    int value = 0;
};
// The second list names the base whose members are described along with these; it must be a real
// base of the struct.
BOOST_DESCRIBE_STRUCT(StatisticEventReward, (FirstCommonFields), (source1, source2, entity, value))

/// Where the install came from, as a tracker link tells it.
struct StatisticEventAdjustAttribution final : StatisticEvent<StatisticEventAdjustAttribution> {
    static constexpr StatisticEventKind Kind{"StatisticEventAdjustAttribution", "attribution_adjust"};

    std::string trackerToken;
    std::string trackerName;
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
    std::string clickLabel;
    std::string adid;
    std::string platformId;
    // The one number in this record; the rest is text and starts empty.
    int sendCount = 0;
};
BOOST_DESCRIBE_STRUCT(StatisticEventAdjustAttribution, (FirstCommonFields),
                      (trackerToken, trackerName, network, campaign, adgroup, creative, clickLabel, adid, platformId,
                       sendCount))

/// Where the install came from, as the attribution plug-in tells it.
struct StatisticEventAppsFlyer final : StatisticEvent<StatisticEventAppsFlyer> {
    static constexpr StatisticEventKind Kind{"StatisticEventAppsFlyer", "appsflyer"};

    std::string af_status;
    std::string af_channel;
    std::string campaign;
    std::string adset;
    std::string adgroup;
    std::string ad;
    std::string campaign_id;
    std::string adset_id;
    std::string adgroup_id;
    std::string ad_id;
    std::string media_source;
    std::string af_siteid;
    std::string agency;
    std::string http_referrer;
    std::string af_cpi;
    std::string costs_cents_USD;
    std::string orig_cost;
    std::string click_time;
    std::string install_time;
    // This flag and the others beginning with "is_" are text, as are the costs and times, so a
    // value is carried as it was received without being parsed here.
    std::string is_first_launch;
    std::string is_fb;
    std::string is_mobile_data_terms_signed;
    std::string is_paid;
    std::string match_type;
    std::string retargeting_conversion_type;
    int sendCount = 0;
};
BOOST_DESCRIBE_STRUCT(StatisticEventAppsFlyer, (FirstCommonFields),
                      (af_status, af_channel, campaign, adset, adgroup, ad, campaign_id, adset_id, adgroup_id, ad_id,
                       media_source, af_siteid, agency, http_referrer, af_cpi, costs_cents_USD, orig_cost, click_time,
                       install_time, is_first_launch, is_fb, is_mobile_data_terms_signed, is_paid, match_type,
                       retargeting_conversion_type, sendCount))

/// The player asks to be forgotten.
struct StatisticEventDeleteUser final : StatisticEvent<StatisticEventDeleteUser> {
    static constexpr StatisticEventKind Kind{"StatisticEventDeleteUser", "deleted_user"};
};
// The empty list is deliberate syntax: the record has no data of its own, and the common fields
// carry all there is.
BOOST_DESCRIBE_STRUCT(StatisticEventDeleteUser, (FirstCommonFields), ())

/// A technical log line.
struct StatisticEventLog final : StatisticEvent<StatisticEventLog, ActionCommonFields> {
    static constexpr StatisticEventKind Kind{"StatisticEventLog", "tlogs"};

    std::string name;
    std::string action;
};
// The base named here has to match the second template argument above, since this record takes
// ActionCommonFields instead of the default set.
BOOST_DESCRIBE_STRUCT(StatisticEventLog, (ActionCommonFields), (name, action))

/// The server's verdict on a store receipt.
struct ValidateRequestResult {
    // Starts as false, so a result that nobody fills in reads as a refusal.
    bool Success = false;
    float Value = 0;
    std::string Currency;
    std::string Id;
};

} // namespace Ember
