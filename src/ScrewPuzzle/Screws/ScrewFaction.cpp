/*
 * Hands the screw's faction to the material block found through the locator, and does nothing when
 * either is absent.
 */
#include "ScrewPuzzle/Screws/ScrewFaction.h"

#include "ScrewPuzzle/Screws/ScrewMaterialPropertyBlock.h"
#include "ScrewPuzzle/Screws/ScrewServiceLocator.h"

void ScrewFaction::SetColorByFaction() {
    ScrewServiceLocator* locator = screwServiceLocator.Get();
    if (ScrewMaterialPropertyBlock* look = locator ? locator->screwMaterialPropertyBlock.Get() : nullptr)
        look->SetColor(faction);
}
