/*
 * Names the group that owns a device file: its name, else its numeric id, or dialout when stat
 * fails.
 */
#include "platform/device_group.h"

#include <grp.h>
#include <sys/stat.h>

namespace lumivox {

std::string groupOwning(const std::string& device) {
  struct stat status {};
  if (::stat(device.c_str(), &status) != 0) return "dialout";
  const group* owner = ::getgrgid(status.st_gid);
  return owner ? owner->gr_name : std::to_string(status.st_gid);
}

}  // namespace lumivox
