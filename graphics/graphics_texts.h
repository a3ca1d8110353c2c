#pragma once

#include <string>
#include <string_view>

#include "common/message.h"
#include "common/shared_texts.h"

// The German texts of the graphic set, each written once.
namespace lumivox::graphics_texts {

inline const Message graphicSent{" Grafik wurde übertragen ", std::string(shared_texts::noticeTitle),
                                 MessageIcon::Information};
// Caption of the progress panel while the display memory is read for the graphic set.
inline constexpr std::string_view fetchPanelCaption = "Grafikspeicher holen";

inline Message fileTooLarge(const std::string& name) {
  return {"Die Datei " + name + " ist zu groß für einen Grafiksatz !", std::string(shared_texts::errorTitle),
          MessageIcon::Critical};
}

}  // namespace lumivox::graphics_texts
