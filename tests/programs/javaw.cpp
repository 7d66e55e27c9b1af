// Stands in for Java under Wine: notes its arguments in the game folder, comes up like the game, and stays.

#include <thread>

#include "base/console.h"
#include "base/files.h"
#include "base/json.h"
#include "platform/system.h"

int main(int argc, char** argv) {
    using namespace qm;
    write_file("arguments.json", Json(platform::start_process(argc, argv)).dump());
    print_line("Sound engine started");
    std::this_thread::sleep_for(10min);
}
