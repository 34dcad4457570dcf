/*
 * Hashes the shared parameter and event names into integer ids, so that senders and handlers agree
 * on them without comparing strings.
 */
#pragma once

#include "services/ParameterMap.h"

namespace Zorva::Services {

struct CommonKeys
{
    /// Its value is one of `CommonEventNames`.
    static inline const int EventName = ParameterMap::Hash("event_name_c");
    static inline const int LevelNo = ParameterMap::Hash("level_no_c");
    static inline const int LevelType = ParameterMap::Hash("level_type_c");
};

// `EventTableHandler` looks its actions up by these ids, so an event sent under an id that its
// table lacks is ignored there.
struct CommonEventNames
{
    static inline const int LevelStarted = ParameterMap::Hash("level_started_c");
    static inline const int LevelCompleted = ParameterMap::Hash("level_completed_c");
    static inline const int LevelFailed = ParameterMap::Hash("level_failed_c");
    static inline const int Inter = ParameterMap::Hash("inter_c");
    static inline const int Rewarded = ParameterMap::Hash("rewarded_c");
    static inline const int Banner = ParameterMap::Hash("banner_c");
};

} // namespace Zorva::Services
