// What a host adds to every page. The build embeds this file; page_script.cpp calls `install`.

const OUTSIDE_PROTOCOLS = ["http:", "https:", "mailto:", "tel:"];
const INTERACTIVE =
  "a, button, input, select, textarea, label, summary, [contenteditable], [role=button], [role=link], " +
  "[role=tab], [role=menuitem], [role=switch], [role=checkbox], [role=option], [role=slider]";

function openDoor(transport, mediaAddress) {
  // Answers to the calls of a page that has been reloaded must not be taken for ours.
  const pageId = Math.random().toString(36).slice(2);
  const calls = new Map();
  const listeners = new Map();
  let lastCall = 0;

  function receive(message) {
    if ("event" in message) {
      for (const listener of [...(listeners.get(message.event) ?? [])]) {
        try {
          listener.handler(message.payload);
        } catch (error) {
          reportError(error);
        }
      }
      return;
    }
    const call = calls.get(message.id);
    calls.delete(message.id);
    if ("error" in message) call?.reject(message.error);
    else call?.resolve(message.value);
  }

  const send = transport((batch) => JSON.parse(batch).forEach(receive));
  // Half an emoji, as cutting a text leaves it, is not JSON to the back end.
  const wellFormed = (_key, value) => (typeof value === "string" ? value.toWellFormed() : value);

  return Object.freeze({
    invoke: (command, args = {}) =>
      new Promise((resolve, reject) => {
        const id = `${pageId}-${++lastCall}`;
        send(JSON.stringify({ id, command, args }, wellFormed));
        calls.set(id, { resolve, reject });
      }),
    listen(event, handler) {
      const listener = { handler };
      listeners.set(event, (listeners.get(event) ?? new Set()).add(listener));
      return () => void listeners.get(event).delete(listener);
    },
    fileUrl: (path) => mediaAddress + encodeURIComponent(path),
  });
}

function openLinksOutside(host) {
  window.addEventListener("click", (event) => {
    const link = event.composedPath().find((node) => node instanceof HTMLAnchorElement);
    if (!link || event.defaultPrevented || event.button !== 0) return;
    if (link.origin === location.origin || !OUTSIDE_PROTOCOLS.includes(link.protocol)) return;
    event.preventDefault();
    host.invoke("host:opener.open_url", { url: link.href });
  });
}

function moveWindowByDragRegions(host) {
  window.addEventListener("mousedown", (event) => {
    const pressed = event.target.closest?.(`[data-drag-region], ${INTERACTIVE}`);
    if (event.button !== 0 || !pressed?.hasAttribute("data-drag-region")) return;
    event.preventDefault();
    host.invoke(event.detail === 2 ? "host:window.toggle_maximize" : "host:window.start_dragging");
  });
}

// biome-ignore lint/correctness/noUnusedVariables: the entry point, called from C++
function install(transport, mediaAddress) {
  if (window !== window.top) return;
  const host = openDoor(transport, mediaAddress);
  window.quelmarHost = host;
  window.alert = (message) => void host.invoke("host:dialog.message", { message: String(message) });
  window.confirm = (message) => host.invoke("host:dialog.confirm", { message: String(message) });
  openLinksOutside(host);
  moveWindowByDragRegions(host);
}
