#pragma once

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The fields of a statistic record are named as the server knows them, and declared in the order in which they travel.
namespace Ember {

/// Builds the body of a statistic record.
class StatisticForm {
public:
    /// Escapes "&", "+" and "%" and nothing else: the server takes every other character as it comes.
    void Add(std::string_view name, std::string_view value);
    void Add(std::string_view name, std::int64_t value);
    void Add(std::string_view name, int value) { Add(name, std::int64_t{value}); }
    void Add(std::string_view name, float value);

    /// The fields of a described record: its own, then those of its bases.
    template <class Record>
    void AddFields(const Record& record) {
        using namespace boost::describe;
        boost::mp11::mp_for_each<describe_members<Record, mod_public>>(
            [&](auto member) { Add(member.name, record.*member.pointer); });
        boost::mp11::mp_for_each<describe_bases<Record, mod_public>>(
            [&](auto base) { AddFields<typename decltype(base)::type>(record); });
    }

    /// Applied to every value before it is escaped.
    std::string (*Clean)(std::string_view value) = nullptr;
    std::string Body;
};

/// One statistic, as it is posted to the server.
class BaseStatisticEvent {
public:
    virtual ~BaseStatisticEvent() = default;

    /// The name of the record's class.
    virtual std::string_view GetEventType() const = 0;
    /// The segment of the address that the record is posted to.
    virtual std::string_view ServerName() const = 0;
    virtual std::string GetPostData() const = 0;
    virtual std::unique_ptr<BaseStatisticEvent> Clone() const = 0;
};

/// What every record carries.
struct FirstCommonFields : BaseStatisticEvent {
    int server_time = 0;
    int server_date = 0;
    std::int64_t client_time = 0; // Unix seconds, like the other dates
    std::int64_t client_time_local = 0;
    std::string user_id;
    std::string device_id;
    std::int64_t install_client_time = 0;
    std::int64_t install_client_date = 0;
    int install_version = 0;
    int install_soft_update = 0;
    int app_version = 0;
    int soft_update = 0;
    std::string session_key;
    int session_counter = 0;
    std::int64_t session_duration = 0; // ms
    std::int64_t tsi = 0;              // seconds since the install
    int day = 0;
    std::int64_t game_tsi = 0; // seconds in the game, over all runs
    int event_index = 0;
    int group = 0;
    int group_0 = 0, group_1 = 0, group_2 = 0, group_3 = 0, group_4 = 0, group_5 = 0;
    int temp_int1 = 0, temp_int2 = 0, temp_int3 = 0;
    std::string temp_str1, temp_str2, temp_str3;
    std::string app_id;
};
BOOST_DESCRIBE_STRUCT(FirstCommonFields, (),
                      (server_time, server_date, client_time, client_time_local, user_id, device_id,
                       install_client_time, install_client_date, install_version, install_soft_update, app_version,
                       soft_update, session_key, session_counter, session_duration, tsi, day, game_tsi, event_index,
                       group, group_0, group_1, group_2, group_3, group_4, group_5, temp_int1, temp_int2, temp_int3,
                       temp_str1, temp_str2, temp_str3, app_id))

/// Slots whose meaning is up to each action.
struct ActionCommonFields : FirstCommonFields {
    int int1 = 0, int2 = 0, int3 = 0, int4 = 0, int5 = 0, int6 = 0;
    int int7 = 0, int8 = 0, int9 = 0, int10 = 0, int11 = 0, int12 = 0;
    std::string str1, str2, str3, str4, str5, str6, str7, str8, str9, str10, str11, str12;
};
BOOST_DESCRIBE_STRUCT(ActionCommonFields, (FirstCommonFields),
                      (int1, int2, int3, int4, int5, int6, int7, int8, int9, int10, int11, int12, str1, str2, str3,
                       str4, str5, str6, str7, str8, str9, str10, str11, str12))

struct StatisticEventKind {
    std::string_view ClassName;
    std::string_view ServerName;
};

/// Makes a record class of a described struct that has a `Kind`.
template <class Record, class Fields = FirstCommonFields>
struct StatisticEvent : Fields {
    std::string_view GetEventType() const override { return Record::Kind.ClassName; }
    std::string_view ServerName() const override { return Record::Kind.ServerName; }
    std::unique_ptr<BaseStatisticEvent> Clone() const override { return std::make_unique<Record>(Self()); }

    std::string GetPostData() const override {
        StatisticForm form;
        form.AddFields(Self());
        return std::move(form.Body);
    }

private:
    // Only Record can be built on this base, so that no record reports another's kind.
    friend Record;
    StatisticEvent() = default;

    const Record& Self() const { return static_cast<const Record&>(*this); }
};

/// Removes every "/" that follows punctuation or blanks, together with them.
std::string RemovePunctuatedSlashes(std::string_view text);

/// The text with "." for every ",".
std::string ConvertStringToValidString(std::string text);

} // namespace Ember
