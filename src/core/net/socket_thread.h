#pragma once

// Heavy. Only for code that drives sockets itself; everything else uses a blocking header such as tcp.h.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "core/net/tcp.h"

namespace qm {

namespace asio = boost::asio;

/// The one thread that drives all long-lived sockets. Nothing may block on it.
asio::io_context& socket_thread();

struct TcpStream::Socket {
    asio::ip::tcp::socket tcp;
};

}  // namespace qm
