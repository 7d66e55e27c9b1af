/*
 * Carries texts from the pages to the host and turns files dragged over a page into `FileDrag`
 * reports. The transport below becomes part of the page script and posts both the script's own
 * messages and drag lines such as "drop 120 45", the latter with the dropped files attached.
 * `report_page_message` tells the two apart and calls the host. Drags that begin in the page
 * itself are not reported.
 */
#include "host/webview2/page_messages.h"

#include "base/text.h"
#include "host/page_script.h"

namespace qm::host::webview2 {
namespace {

// Drags go to the runtime's own windows, so only the page sees them. It has no paths, but the runtime adds
// them to the files that the page hands over, which it can do once they are dropped.
constexpr std::string_view transport = R"js((receive) => {
  const webview = window.chrome.webview;
  webview.addEventListener("message", (event) => receive(event.data));

  let startedHere = false;
  window.addEventListener("dragstart", (event) => { startedHere = !event.defaultPrevented; });
  window.addEventListener("pointermove", (event) => { startedHere &&= event.buttons !== 0; });
  window.addEventListener("dragend", () => { startedHere = false; }, true);
  for (const type of ["dragenter", "dragover", "drop", "dragleave"]) {
    window.addEventListener(type, (event) => {
      if (startedHere || !event.dataTransfer.types.includes("Files")) return;
      event.preventDefault();
      event.dataTransfer.dropEffect = "copy";
      // Only from one element to the next.
      if (event.relatedTarget) return;
      const text = `${type} ${Math.round(event.clientX)} ${Math.round(event.clientY)}`;
      if (type === "drop") webview.postMessageWithAdditionalObjects(text, event.dataTransfer.files);
      else webview.postMessage(text);
    }, true);
  }
  return (text) => webview.postMessage(text);
})js";

// The keys are the event names that the transport puts first in a drag line, so the two lists have
// to change together.
const std::map<std::string_view, DragPhase> drag_phases{{"dragenter", DragPhase::Enter},
                                                        {"dragover", DragPhase::Over},
                                                        {"drop", DragPhase::Drop},
                                                        {"dragleave", DragPhase::Leave}};

// Answers no paths when the runtime lacks the second interface or the message has no objects.
// Objects that are not files, and files without a path, are skipped, so there may be fewer paths
// than objects.
std::vector<fs::path> attached_paths(WebMessageReceivedEventArgs& message) {
    const auto with_objects = query<WebMessageReceivedEventArgs2>(&message);
    const auto objects = with_objects ? with_objects->additional_objects() : nullptr;
    std::vector<fs::path> paths;
    for (UINT32 index = 0; objects && index < objects->count(); ++index) {
        const auto file = query<File>(objects->value_at(index).Get());
        if (const auto path = file ? file->path() : ""; !path.empty()) paths.push_back(to_path(path));
    }
    return paths;
}

// "drop 120 45" with one file gives `Drop`, one path, x 120 and y 45; without a path it gives
// `Leave`. An unknown first word throws, while a coordinate that is not a number counts as 0.
FileDrag read_drag(std::string_view text, WebMessageReceivedEventArgs& message) {
    const auto words = split_words(text);
    FileDrag drag{.phase = drag_phases.at(words.at(0)),
                  .paths = attached_paths(message),
                  .x = parse_number<int>(words.at(1)).value_or(0),
                  .y = parse_number<int>(words.at(2)).value_or(0)};
    // What is dragged out of a mail or a browser need not be on the disk.
    if (drag.phase == DragPhase::Drop && drag.paths.empty()) drag.phase = DragPhase::Leave;
    return drag;
}

}  // namespace

std::string script_for_pages() {
    return page_script(transport);
}

void report_page_message(Host& host, const std::string& label, WebMessageReceivedEventArgs& message) {
    const auto text = message.web_message_as_string();
    // Drag lines begin with a letter. Anything without a leading brace is read as one, so the page
    // script's own messages have to be JSON objects, not arrays or bare strings.
    if (text.starts_with('{')) {
        host.page_sent(label, text);
    } else {
        host.files_dragged(label, read_drag(text, message));
    }
}

}  // namespace qm::host::webview2
