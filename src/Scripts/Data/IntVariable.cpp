/*
 * Moves the shared number to and from the save file; loading clamps it to 2,100,000,000 either
 * side of zero.
 */
#include "Scripts/Data/IntVariable.h"

#include "Scripts/Data/SavedValues.h"

void IntVariable::Load() { value = SavedValues::LoadCount(saveKey, kUnsavedValue); }

void IntVariable::Save() const { SavedValues::Save(saveKey, value); }

void IntVariable::Save(const std::string& key) const { SavedValues::Save(key, value); }
