/*
 * Prints an amount as bare digits, if a text is set.
 */
#include "Scripts/UI/Widgets/ResourceGroupUI.h"

#include <fmt/format.h>

#include "Platform/UI/Text.h"

void ResourceGroupUI::SetQuantity(int quantity) {
    if (quantityText) quantityText->SetText(fmt::format("{}", quantity));
}
