/*
 * Builds the program's resources once, on the first call, as function-local statics that later
 * calls return by reference. The icon holds three images of 16, 32 and 48. The module lists the
 * six dialog templates, the one menu and that same icon object, through arrays that stay alive for
 * the whole run.
 */
#include "resources.h"

#include <array>

#include "dialog_templates.h"
#include "icon_images.h"
#include "main_menu.h"

namespace qv::res {

using namespace ui;

namespace {
constexpr int kSmallIcon = 16;
constexpr int kStandardIcon = 32;
constexpr int kLargeIcon = 48;
}  // namespace

const IconResource& applicationIcon() {
    static const std::array<IconImage, 3> images{
        IconImage{kSmallIcon, iconPng16()},
        IconImage{kStandardIcon, iconPng32()},
        IconImage{kLargeIcon, iconPng48()},
    };
    static const IconResource icon{kIconName, images};
    return icon;
}

const ResourceModule& applicationResources() {
    static const std::array<const DialogTemplate*, 6> dialogs{
        &mainDialogTemplate(),    &aboutDialogTemplate(),       &statisticsDialogTemplate(),
        &lexiconEditorTemplate(), &preferencesDialogTemplate(), &inputDialogTemplate()};
    static const std::array<const MenuTemplate*, 1> menus{&mainMenuTemplate()};
    static const std::array<const IconResource*, 1> icons{&applicationIcon()};
    static const ResourceModule module{dialogs, menus, icons};
    return module;
}

}  // namespace qv::res
