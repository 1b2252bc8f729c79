/*
 * Hands out one shared grey-scale material, built on the first call.
 */
#include "Platform/UI/UIMaterial.h"

const UIMaterial* UIMaterial::GreyScale() {
    static const UIMaterial material{"UI/GreyScale", 1};
    return &material;
}
