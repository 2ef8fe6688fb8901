#pragma once
// Server time and the day, week and month rollovers.
class Time_Manager {};
