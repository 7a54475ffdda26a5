#pragma once

#include <string>

namespace Ember {

/// Stands for a missing identifier in a statistic record.
inline constexpr const char* EmptyIdentifier = "00000000-0000-0000-0000-000000000000";

/// What a caller has to say about one action. Name the slots that the action uses and leave the rest.
struct ActionEvent {
    std::string name1{}; // the category
    std::string actionType{};
    std::string name2{}, name3{}; // labels
    std::string uuid1 = EmptyIdentifier, uuid2 = EmptyIdentifier, uuid3 = EmptyIdentifier;
    int int1 = 0, int2 = 0, int3 = 0, int4 = 0, int5 = 0, int6 = 0;
    int int7 = 0, int8 = 0, int9 = 0, int10 = 0, int11 = 0, int12 = 0;
    std::string str1{}, str2{}, str3{}, str4{}, str5{}, str6{}, str7{}, str8{}, str9{}, str10{}, str11{}, str12{};
};

} // namespace Ember
