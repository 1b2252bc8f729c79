#pragma once

/// A level configuration with nothing in it yet; no asset of it ships and nothing loads one.
struct LevelConfig {};
