import { type AccountInfo, dialog, type SkinVariant } from "../../host";

export const variantOf = (account: AccountInfo): SkinVariant =>
  account.skinVariant === "SLIM" ? "slim" : "classic";

export const pickSkinFile = () => dialog.openFile({ filters: [{ name: "Skin", extensions: ["png"] }] });
