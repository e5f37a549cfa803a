#pragma once

// The platform's game service, reached through static methods of the host activity (Achievements.cpp). Game thread
// only; the callbacks and the other functions of the interface do nothing.
enum enAchievementCBTypes : int {
    kAchievementReportCB = 0,
    kAchievementReportErrorCB = 1,
    kAchievementLoadCB = 2,
    kAchievementAuthenticatedCB = 3
};
using AchievementCallback = void (*)(void*, void*);

void SignInGoogle();
void SignOutGoogle();
bool IsAllOKAchievement();
void ShowAchievements();
bool ReportAchievement(const char* id, float percent);
int IsFinishAchievement(const char* id);
float GetAchievementPercent(const char* id);
void ResetAchievement();
void SetAchievementCB(enAchievementCBTypes type, AchievementCallback callback, void* context);
