/*
 * Moves the value through SavedValues under a key; loading replaces whatever value was held
 * before.
 */
#include "Scripts/Data/Vector2Variable.h"

#include "Scripts/Data/SavedValues.h"

void Vector2Variable::Load() { value = SavedValues::Load(saveKey, Vec2(0)); }

void Vector2Variable::Save() const { SavedValues::SaveOnce(saveKey, value); }

void Vector2Variable::Save(const std::string& key) const { SavedValues::SaveOnce(key, value); }
