/**
 * Whether a key press is Tab, with or without Shift. WebKitGTK reports Shift+Tab as the key "Unidentified" (the
 * keyboard sends ISO_Left_Tab), so only the key's place on the keyboard says what it is there.
 */
export const isTabKey = ({ key, code }: Pick<KeyboardEvent, "key" | "code">) =>
  key === "Tab" || code === "Tab";
