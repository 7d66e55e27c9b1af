/** The letter mark on a 1024-unit square: closed outlines, so it can be stroked as well as filled. */
export const MARK_PATH =
  "M346 226H646L776 356V636L656 516V406L596 346H396L336 406V606L396 666H506L626 786H346L216 656V356Z" +
  "M428 526H604L876 798H700Z";
