/*
 * Starts the launcher, handing run_app the function that makes its host.
 */
#include "app/entry.h"
#include "host/system_host.h"

int main(int argc, char** argv) {
    qm::app::run_app(argc, argv, qm::host::make_system_host);
}
