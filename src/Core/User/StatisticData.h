/*
 * Holds the player's statistics as plain members and lists them for Boost.Describe, so that JSON
 * code can walk them by name. StatisticData is the outer record: it contains one record for each
 * of two services, and the first of these contains the attribution. The members are public and
 * nothing here keeps them consistent with each other, so the code that records an event must
 * update each member it concerns.
 */
#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Engine/Data/JsonValue.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

// Members are spelled as the save spells them.
namespace Ember {

/// The attribution service's answer about this install, as it was received.
struct AppsFlyerAttribution {
    std::string adgroup_id;
    std::string retargeting_conversion_type;
    bool is_fb = false;
    bool is_first_launch = false;
    bool iscache = false;
    std::string click_time;
    std::string match_type;
    std::string adset;
    std::string af_channel;
    bool is_paid = false;
    std::string campaign_id;
    std::string install_time;
    std::string media_source;
    std::string agency;
    std::string af_siteid;
    std::string af_status;
    std::string ad_id;
    std::string af_sub1;
    std::string af_sub2;
    std::string af_sub3;
    std::string af_sub4;
    std::string af_sub5;
    std::string adset_id;
    std::string campaign;
    std::string http_referrer;
    bool is_mobile_data_terms_signed = false;
    std::string adgroup;
    std::string af_message;
};
// This list is kept by hand. A new member that is left out still compiles, but code that walks the
// description passes it by.
BOOST_DESCRIBE_STRUCT(AppsFlyerAttribution, (),
                      (adgroup_id, retargeting_conversion_type, is_fb, is_first_launch, iscache, click_time, match_type,
                       adset, af_channel, is_paid, campaign_id, install_time, media_source, agency, af_siteid,
                       af_status, ad_id, af_sub1, af_sub2, af_sub3, af_sub4, af_sub5, adset_id, campaign, http_referrer,
                       is_mobile_data_terms_signed, adgroup, af_message))

/// Writes an empty text as null.
JsonValue WriteJson(const AppsFlyerAttribution& attribution);

struct UserAppsFlyerData {
    int sendCountBankShow = 0;
    int sendCountBankOpen = 0;
    int sendCountBankMore = 0;
    // Starts at -1, so that a stored 0 can be told from the initial value.
    int lastSendLtValue = -1;
    int sendCountSkip = 0;
    std::vector<std::string> skippedScenarioId;
    AppsFlyerAttribution attribution;
    OrderedMap<int, std::string> events;
};
BOOST_DESCRIBE_STRUCT(UserAppsFlyerData, (),
                      (sendCountBankShow, sendCountBankOpen, sendCountBankMore, lastSendLtValue, sendCountSkip,
                       skippedScenarioId, attribution, events))

struct UserFirebaseData {
    int lastSendLtValue = -1;
    // A list, where lastSendLtValue keeps just one value.
    std::vector<int> sentRevenueValues;
};
BOOST_DESCRIBE_STRUCT(UserFirebaseData, (), (lastSendLtValue, sentRevenueValues))

/// Who the player is to the statistics.
struct StatisticData {
    // Set once for a new player, together with deviceId; the two are separate GUIDs.
    std::string UserId; // a GUID, which also decides the A/B branches
    std::string deviceId;
    int installVersion = 0;
    int installSoftVersion = 0;
    std::int64_t installTime = 0;
    std::int64_t ltv = 0;
    int transactions = 0;
    int transactionHard = 0;
    // Stored as it is, not worked out on reading from the totals around it.
    float averagePurchaseValue = 0;
    // Independent of pricesCount: nothing here derives one from the other, so a change to the
    // purchases has to update both.
    int maxPurchaseValue = 0;
    int maxPurchaseValueCount = 0;
    int lastPurchaseMoneyRewardValue = 0;
    std::int64_t lastPurchaseTime = 0;
    // The key is the price and the value is the number of purchases, so {100: 2} means two
    // purchases at 100.
    OrderedMap<int, int> pricesCount; // purchases by price
    int rateUsShowCount = 0;
    UserAppsFlyerData AppsFlyerData;
    UserFirebaseData FirebaseData;
    int notificationSendCount = 0;
    std::int64_t lastActivityTime = 0;
    int lastEnterDay = 0;
    int enterDayCountWithoutPurchase = 0;
    int lastPurchaseDay = 0;
    int purchaseDayCountWithoutMaxValuePurchase = 0;
    // These three texts are saved as null while they are empty, and so is deviceId.
    std::string DeckString;
    std::string CollectionString;
    std::string CurrencyString;

    // Compares exactly, including case. An empty id matches a record whose UserId has not been
    // set.
    bool IsUserId(std::string_view id) const { return UserId == id; }
    int GetMaxPurchaseValue() const { return maxPurchaseValue; }
    // Gives the stored maxPurchaseValueCount, which is neither the number of transactions nor the
    // size of pricesCount.
    int GetMaxPurchaseCount() const { return maxPurchaseValueCount; }
    int GetLastPurchasedCashValue() const { return lastPurchaseMoneyRewardValue; }
    float GetAveragePurchaseValue() const { return averagePurchaseValue; }
    /// The price paid most often; of several, the highest.
    int GetMaxUsualStatisticPrice() const;
    // The game sells nothing for money, so there are no single purchases to look back on.
    int GetLastStatisticPriceValue(int /*count*/) const { return 0; }
    bool ContainsPurchasedId(std::string_view /*id*/) const { return false; }
    // Does nothing, so callers may call it at any time and in any order.
    void Update() {}
};
BOOST_DESCRIBE_STRUCT(StatisticData, (),
                      (UserId, deviceId, installVersion, installSoftVersion, installTime, ltv, transactions,
                       transactionHard, averagePurchaseValue, maxPurchaseValue, maxPurchaseValueCount,
                       lastPurchaseMoneyRewardValue, lastPurchaseTime, pricesCount, rateUsShowCount, AppsFlyerData,
                       FirebaseData, notificationSendCount, lastActivityTime, lastEnterDay,
                       enterDayCountWithoutPurchase, lastPurchaseDay, purchaseDayCountWithoutMaxValuePurchase,
                       DeckString, CollectionString, CurrencyString))

void ReadJson(const JsonValue& json, StatisticData& data);
JsonValue WriteJson(const StatisticData& data);

} // namespace Ember
