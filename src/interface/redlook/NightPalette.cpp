#include "redlook/NightPalette.h"

#include <span>
#include <utility>

namespace kestrune {

namespace {

using RoleGrey = std::pair<QPalette::ColorRole, int>;

// The greys of the roles, 0 to 255: text at full brightness on black, text fields and buttons
// raised a little from the black (so that an empty check box still shows), the selection between.
constexpr RoleGrey kEnabledGreys[] = {
    {QPalette::Window, 0},
    {QPalette::WindowText, 255},
    {QPalette::Base, 28},
    {QPalette::AlternateBase, 40},
    {QPalette::Text, 255},
    {QPalette::Button, 48},
    {QPalette::ButtonText, 255},
    {QPalette::BrightText, 255},
    {QPalette::Light, 80},
    {QPalette::Midlight, 60},
    {QPalette::Mid, 36},
    {QPalette::Dark, 24},
    {QPalette::Shadow, 0},
    {QPalette::Highlight, 110},
    {QPalette::HighlightedText, 255},
    {QPalette::Link, 200},
    {QPalette::LinkVisited, 170},
    {QPalette::ToolTipBase, 0},
    {QPalette::ToolTipText, 255},
    {QPalette::PlaceholderText, 120},
};

// What differs for disabled controls: dimmer text and buttons.
constexpr RoleGrey kDisabledGreys[] = {
    {QPalette::WindowText, 110},     {QPalette::Text, 110},     {QPalette::ButtonText, 110},
    {QPalette::Button, 32},          {QPalette::Highlight, 60}, {QPalette::HighlightedText, 160},
    {QPalette::PlaceholderText, 80},
};

void SetGreys(QPalette& palette, QPalette::ColorGroup group, std::span<const RoleGrey> greys) {
  for (const auto& [role, grey] : greys) {
    palette.setColor(group, role, QColor(grey, grey, grey));
  }
}

}  // namespace

QPalette NightPalette() {
  QPalette palette;
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    SetGreys(palette, group, kEnabledGreys);
  }
  SetGreys(palette, QPalette::Disabled, kDisabledGreys);
  return palette;
}

}  // namespace kestrune
