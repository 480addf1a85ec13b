import tkinter as tk
import time
import threading
from tkinter import messagebox

class Quillform:
    def __init__(self, 启动窗口):
        self.点击记录 = False
        self.启动窗口 = 启动窗口
        self.启动窗口.title('Quillform_DesignWindow')
        self.启动窗口.resizable(width=False, height=False)
        screenwidth = self.启动窗口.winfo_screenwidth()
        screenheight = self.启动窗口.winfo_screenheight()
        size = '%dx%d+%d+%d' % (520, 300, (screenwidth - 520) / 2, (screenheight - 300) / 2)
        self.启动窗口.geometry(size)
        
        self.列表框1 = tk.Listbox(self.启动窗口, font=('微软雅黑', 9))
        self.列表框1.place(x=10,y=10,width=120,height=80)
        
        self.列表框2_滚动条_横 = tk.Scrollbar(self.启动窗口,orient=tk.HORIZONTAL)
        self.列表框2_滚动条_横.place(x=140,y=92,width=120,height=18)
        self.列表框2 = tk.Listbox(self.启动窗口,xscrollcommand=self.列表框2_滚动条_横.set,selectmode=tk.EXTENDED, font=('Noto Sans CJK SC', 11))
        self.列表框2_滚动条_横.config(command=self.列表框2.xview)
        self.列表框2.insert(tk.END,'一')
        self.列表框2.insert(tk.END,'it\'s')
        self.列表框2.insert(tk.END,'back\\slash')
        self.列表框2.insert(tk.END,'tab here')
        self.列表框2.insert(tk.END,'')
        self.列表框2.bind('<<ListboxSelect>>',self.列表框2_值被改变)
        self.列表框2.bind('<ButtonRelease-1>',lambda event: self.列表框2_被鼠标左键单击(),'+')
        self.列表框2.place(x=140,y=10,width=120,height=82)
        
        self.列表框3_滚动条_横 = tk.Scrollbar(self.启动窗口,orient=tk.HORIZONTAL)
        self.列表框3_滚动条_横.place(x=270,y=92,width=120,height=18)
        self.列表框3_滚动条_纵 = tk.Scrollbar(self.启动窗口)
        self.列表框3_滚动条_纵.place(x=372,y=10,width=18,height=100)
        self.列表框3 = tk.Listbox(self.启动窗口,yscrollcommand=self.列表框3_滚动条_纵.set,xscrollcommand=self.列表框3_滚动条_横.set, font=('微软雅黑', 9))
        self.列表框3_滚动条_纵.config(command=self.列表框3.yview)
        self.列表框3_滚动条_横.config(command=self.列表框3.xview)
        self.列表框3.insert(tk.END,'禁')
        self.列表框3.insert(tk.END,'止')
        self.列表框3.config(state='disabled')
        self.列表框3.place(x=270,y=10,width=102,height=82)
        
        self.列表框4_滚动条_纵 = tk.Scrollbar(self.启动窗口)
        self.列表框4_滚动条_纵.place(x=482,y=10,width=18,height=120)
        self.列表框4 = tk.Listbox(self.启动窗口,yscrollcommand=self.列表框4_滚动条_纵.set, font=('微软雅黑', 9))
        self.列表框4_滚动条_纵.config(command=self.列表框4.yview)
        self.列表框4.insert(tk.END,'纵')
        self.列表框4.bind('<FocusIn>',self.列表框4_获得焦点)
        self.列表框4.bind('<FocusOut>',self.列表框4_失去焦点)
        self.列表框4.bind('<MouseWheel>',self.列表框4_鼠标滚轮被滚动)
        self.列表框4.place(x=400,y=10,width=82,height=120)
        
        
    def 信息框(self,标题='提示',提示内容='你好Lumbra',类型=0):
        '0普通信息框,1带确认取消信息框,2黄色警告,3红色错误,4黄色警告重试'
        if 类型 == 0:
            return messagebox.showinfo(标题,提示内容)
        elif 类型 == 1:
            return messagebox.askokcancel(标题, 提示内容)#确定返回True 取消返回False
        elif 类型 == 2:
            return messagebox.showwarning(标题, 提示内容)
        elif 类型 == 3:
            return messagebox.showerror(标题, 提示内容)
        elif 类型 == 4:
            return messagebox.askretrycancel(标题, 提示内容)#重试返回True 取消返回False

        
    
    def 列表框2_被鼠标左键单击(self):
        threading.Thread(target=self.列表框2_被鼠标左键单击_线程).start()
        
    def 列表框2_被鼠标左键单击_线程(self):
        time.sleep(0.25)
        if self.点击记录 == False:
            self.点击记录 = True
            time.sleep(0.2)
            self.点击记录 = False
            print('鼠标左键单击')
        else:
            self.点击记录 = False
        
    def 列表框2_值被改变(self,event=None):
        print('值被改变')
        
    def 列表框4_获得焦点(self,event):
        print('组件获得了焦点')
        
    def 列表框4_失去焦点(self,event):
        print('组件失去了焦点')
        
    def 列表框4_鼠标滚轮被滚动(self,event):
        滚动的距离 = event.delta
        if 滚动的距离 > 0 :
            print('滚轮向前滚了|'+str(滚动的距离))
        else:
            print('滚轮向后滚了|'+ str(滚动的距离))
        
if __name__ == '__main__':
    root = tk.Tk()
    app = Quillform(root)
    root.mainloop()
    