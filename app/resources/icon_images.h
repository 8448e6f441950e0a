// The pictures of the icon "Icon1", made from the PNG files in icon/ when the program is built.
#pragma once

#include <span>

namespace qv::res {

std::span<const unsigned char> iconPng16();
std::span<const unsigned char> iconPng32();
std::span<const unsigned char> iconPng48();

}  // namespace qv::res
