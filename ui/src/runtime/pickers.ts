import { dialog } from "../host";
import { tr } from "./i18n";

/** Asks for a picture file; null when the player cancels. */
export const pickPicture = (title: string) =>
  dialog.openFile({
    title,
    filters: [{ name: tr("Obrázek", "Picture"), extensions: ["png", "jpg", "jpeg", "webp", "gif"] }],
  });
