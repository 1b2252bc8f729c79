#pragma once

class CanvasGroup;
class LevelTimeCounter;
class Node;
class TopBarGameplayUI;

/// A red glow over the level timer's frame, under its time and clock, clear until the timer warns.
CanvasGroup& AddTimerRedGlow(LevelTimeCounter& timer);
/// Gives `host` a TopBarGameplayUI that flashes the timer's red glow when the time runs low.
TopBarGameplayUI& AddTimerWarning(Node& host, LevelTimeCounter& timer);
