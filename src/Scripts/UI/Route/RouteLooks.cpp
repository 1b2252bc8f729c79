/*
 * Recolours faces and texts that are already built, changing colours only and leaving layout and
 * nodes as they are.
 */
#include "Scripts/UI/Route/RouteLooks.h"

#include "Platform/Scene/Node.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Theme/Shapes.h"

void ApplyFace(Image& image, const RouteFace& face) {
    Theme::SetGradient(image, face.top, face.bottom);
    // The lip is found purely by position: any Image on the parent node takes the lip colour, so a
    // face must not sit directly on an unrelated image.
    if (Node* parent = image.node().Parent())
        if (Image* lip = parent->Get<Image>()) lip->color = face.lip;
}

void ApplyTextLook(Text& text, const RouteTextLook& look) {
    text.color = look.color;
    text.outlineColor = look.outline;
}
